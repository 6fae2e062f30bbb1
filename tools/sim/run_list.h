#pragma once

#include <string>

// velmora-sim --runs FILE: plays the runs of a list in one process, one after the other, so
// that many short runs pay for the program's start once. FILE holds one run's arguments a
// line (as its command line, separated by spaces; blank lines and lines starting with '#'
// are skipped). Every line is checked before the first run starts (checked_runs.h): no run
// may write over FILE, over what any run of the list reads, or over another run's output.
// Each run prints what it prints alone, then "run N exit S" (N its place in the list from 1,
// S its exit code); a run that fails, or was refused, says why in one line on standard error
// and the next one starts. Returns 0 when every run exited 0, 1 otherwise or when the list
// cannot be read (one line on standard error).
int RunListedSimulations(const std::string& path, const std::string& dataDir);
