#pragma once

#include <string>
#include <vector>

// The one line a tool prints for an argument it refuses, so that the caller sees which one
// and why without reading the usage. Both return the exit code of refused arguments, 2.

// An argument as a refusal shows it: '' for an empty one, and a line break as \n, so that the
// refusal stays one line whatever was given.
std::string ShownArgument(const std::string& argument);

// "TOOL: ARGUMENT VALUE: WHY" ('' stands for an empty value) on standard error.
int RefuseValue(const char* tool, const std::string& argument, const std::string& value,
                const std::string& why);

// "TOOL: WHY" on standard error, for arguments refused together or missing.
int RefuseArguments(const char* tool, const std::string& why);

// For a tool whose first argument names a command: the command was given `given` (the
// arguments after it) where it takes the words of `form` ("FILE ID DIR"). Names the first
// missing word or the first argument too many: "TOOL: COMMAND GIVEN...: DIR is missing
// (COMMAND FILE ID DIR)". Returns 2.
int RefuseOperands(const char* tool, const std::string& command, const std::string& form,
                   const std::vector<std::string>& given);
