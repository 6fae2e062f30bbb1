#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The output and exit code of a tool run in its own process.
struct ToolOutput {
    std::string output;
    int status = -1;  // exit code; -1 when it did not exit normally
};

// Starts the tool `name` (see ToolCommand) with `args` in a fresh process; `streams` holds the
// redirections that choose what the output reads (" 2>/dev/null" for standard output alone).
// Runs started one after another go on side by side until finished.
FILE* StartTool(const std::string& name, const std::string& args, const std::string& streams);

// The same, run from the folder `folder` (relative paths in `args` and `streams` are below it),
// with `prefix` (shell words: variables set for the run, a command wrapping it) before it.
FILE* StartToolIn(const std::string& folder, const std::string& name, const std::string& args,
                  const std::string& streams, const std::string& prefix = "");

// The output and exit code of a started run, once it has ended.
ToolOutput FinishTool(FILE* pipe);

// One run of a tool: its name and arguments.
struct ToolInvocation {
    std::string name;
    std::string args;
    std::string prefix = "";  // as StartToolIn's, for runs started from a folder
};

// Runs each in a process of its own, as many at once as the test may use cores (more only
// share the cores and cost more CPU time), and returns their outputs in the runs' order.
// `folders`, when given, holds the folder each run starts from.
std::vector<ToolOutput> RunToolsSideBySide(const std::vector<ToolInvocation>& runs,
                                           const std::string& streams,
                                           const std::vector<std::string>& folders = {});
