#include "tools/gated_outputs/gated_output_rows.h"

// velmora-sim: its script, its replay and the archives of its data folder against the
// recording and the picture; and a run of a --runs list, whose output must spare the list, its
// own script and what a later run of the list reads (sim.rep), before the first run starts.
std::vector<GatedOutputRow> SimGatedOutputRows() {
    const std::string tool = "velmora-sim";
    const std::string archive = "{PROGRAM}/zk482a.dat";
    const std::string scripted = "--p1 0 --p2 1 --frames 5 --script sim_script.txt";
    return {
        {tool, scripted + " --record {OUT}", {"sim_script.txt", archive}},
        {tool, scripted + " --png 3 {OUT}", {"sim_script.txt", archive}},
        {tool, "--replay sim.rep --png 3 {OUT}", {"sim.rep", archive}},
        {tool, "--data {PROGRAM} --png 1 {OUT}", {archive}},
        {tool,
         "--runs runs.txt",
         {"runs.txt", "sim_script.txt", "sim.rep", archive},
         "",
         "",
         "runs.txt",
         scripted + " --record {OUT}\n--replay sim.rep --frames 2\n",
         "run 1 exit [12]\nfinal frame 1 hash [0-9a-f]{16}\nrun 2 exit 0\n"},
    };
}
