#pragma once

#include <string>
#include <vector>

#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"

// Prints the usage line of velmora-sim to standard error; returns its exit code, 2.
int SimUsage();

// Reads the arguments of one run (the command line without the program's name) into its
// options and input script, `dataDir` the archives' folder unless --data names another.
// Returns 0 when the run can start; otherwise the exit code, after one line on standard
// error: 2 (the usage) for bad arguments, 1 for a script that cannot be read.
int ReadSimArguments(const std::vector<std::string>& args, const std::string& dataDir,
                     SimOptions* options, SimScript* script);
