#pragma once

#include <string>
#include <vector>

#include "devtools/battle/sim_run.h"

// The runs of one velmora-sim process, its command line's or the lines of a --runs list,
// checked together before the first starts, so that no run writes over what any run reads:
// first every run's arguments, then the files every run reads (its --script and --replay, and
// the archives of its data folder, which no output of the process may then be), then every
// run's outputs (--record and --png's picture), each claimed once for the whole process, so
// that a file named as the output of two runs, or twice in one, is refused. A run refused at
// one step is left out of the next; its one line is on standard error as the step finds it.
struct CheckedSimRun {
    SimOptions options;
    int refused = 0;  // 0, or the exit code of the line that refused the run
};

// Each run's arguments (without the program's name), `dataDir` the archives' folder of a run
// without --data.
std::vector<CheckedSimRun> CheckSimRuns(const std::vector<std::vector<std::string>>& runs,
                                        const std::string& dataDir);

// Plays a run CheckSimRuns let through: its script is read as it starts (a script that does
// not read is one line and exit 1). Returns the run's exit code.
int PlayCheckedSimRun(const CheckedSimRun& run);
