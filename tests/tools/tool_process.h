#pragma once

#include <cstdio>
#include <string>

// The output and exit code of a tool run in its own process.
struct ToolOutput {
    std::string output;
    int status = -1;  // exit code; -1 when it did not exit normally
};

// Starts the tool `name` (see ToolCommand) with `args` in a fresh process; `streams` holds the
// redirections that choose what the output reads (" 2>/dev/null" for standard output alone).
// Runs started one after another go on side by side until finished.
FILE* StartTool(const std::string& name, const std::string& args, const std::string& streams);

// The output and exit code of a started run, once it has ended.
ToolOutput FinishTool(FILE* pipe);
