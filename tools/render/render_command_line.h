#pragma once

#include <map>
#include <string>
#include <vector>

// The words of a velmora-render command and their checks. Each check returns 0 when the
// words can be used, or the exit code of the one line it printed (argument_refusal.h).

inline constexpr const char* kRenderTool = "velmora-render";

// A command's words after its name: the operands of its form ("STAGE OUT.png") and its
// options, each "--name value" (the last one given counts).
struct RenderCommandLine {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;
};

// Splits `words` for `command`: a word starting with "--" is an option when the command
// takes any (`options` names them, with the value each takes: {"--frames", "N"}), and takes
// the word after it; every other word is an operand. Refuses an unknown option, a missing
// value and operands other than the form's.
int ParseRenderCommandLine(const std::string& command, const std::string& form,
                           const std::map<std::string, std::string>& options,
                           const std::vector<std::string>& words, RenderCommandLine* line);

// A whole number `argument` ("STAGE", "--frames") takes, from min to max; *value is kept
// when `text` is null (an option not given).
int ReadRenderNumber(const std::string& argument, const std::string* text, long long min,
                     long long max, long long* value);

// The value of an option, or null when it was not given.
const std::string* FindRenderOption(const RenderCommandLine& line, const std::string& name);
