#pragma once

#include <string>

// The start of a shell command that runs the tool `name` ("velmora-sim" ...) built in the
// tests' working folder (or at a path to a program folder of a test's own, "/tmp/x/velmora-sim");
// the caller appends the arguments and redirections. In the sanitizer tree a tool that draws with
// the GL driver runs through scripts/run_sanitized_tool.sh, which repeats a run whose leak checker
// itself crashed at exit.
std::string ToolCommand(const std::string& name);
