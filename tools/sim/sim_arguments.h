#pragma once

#include <string>
#include <vector>

#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"

// Prints the usage line of velmora-sim on standard output (for --help); returns 0.
int PrintSimUsage();

// Reads the arguments of one run (the command line without the program's name) into its
// options and input script, `dataDir` the archives' folder unless --data names another, and
// checks the paths it names (the files it reads, the recording and the picture it writes) so
// that none fails after the battle. Returns 0 when the run can start; otherwise the exit code,
// after one line on standard error naming the argument: 2 for a refused argument (an unknown
// option, a missing value, a value the option cannot take, a path that names nothing), 1 for
// a file that exists but cannot be used (a folder where a file goes, a script that does not
// read).
int ReadSimArguments(const std::vector<std::string>& args, const std::string& dataDir,
                     SimOptions* options, SimScript* script);
