#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"

// Prints the usage line of velmora-sim, on standard error for bad arguments (returns their
// exit code, 2) or on standard output when asked for (returns 0).
int SimUsage(std::FILE* out = stderr);

// Reads the arguments of one run (the command line without the program's name) into its
// options and input script, `dataDir` the archives' folder unless --data names another.
// Returns 0 when the run can start; otherwise the exit code, after one line on standard
// error: 2 for bad arguments (the usage for an unknown option or a missing value), 1 for a
// script that cannot be read.
int ReadSimArguments(const std::vector<std::string>& args, const std::string& dataDir,
                     SimOptions* options, SimScript* script);
