#pragma once

#include <string>
#include <vector>

#include "devtools/battle/sim_run.h"

// Prints the usage line of velmora-sim on standard output (for --help); returns 0.
int PrintSimUsage();

// Reads the arguments of one run (the command line without the program's name) into its
// options, `dataDir` the archives' folder unless --data names another, which must be a
// folder that can be read. An option naming a file counts with its last value when given more
// than once: an earlier --record, --png, --script or --replay names no file of the run. The
// files the run reads and writes are checked afterwards (checked_runs.h). Returns 0 when the
// arguments go together; otherwise the exit code, after one line on standard error naming the
// argument: 2 for a refused argument (an unknown option, a missing value, a value the option
// cannot take, options that cannot go together, a --data folder that is not there), 1 for a
// --data path that is there but cannot be used.
int ReadSimArguments(const std::vector<std::string>& args, const std::string& dataDir,
                     SimOptions* options);
