#include "tools/sim/checked_runs.h"

#include <cstdio>

#include "devtools/battle/sim_script.h"
#include "devtools/io/path_argument.h"
#include "engine/io/diagnostics_name.h"
#include "tools/sim/sim_arguments.h"

namespace {

constexpr const char* kSimTool = "velmora-sim";

// The files a run reads: 0, or the exit code of the one that cannot be read.
int CheckInputs(const SimOptions& options) {
    if (!options.scriptPath.empty()) {
        if (const int refused = CheckInputFile(kSimTool, "--script", options.scriptPath))
            return refused;
    }
    if (!options.replayPath.empty()) {
        if (const int refused = CheckInputFile(kSimTool, "--replay", options.replayPath))
            return refused;
    }
    ProtectProgramFiles(options.dataDir);
    return 0;
}

// The files a run writes: 0, or the exit code of the first the gate refuses.
int ClaimOutputs(const SimOptions& options) {
    if (!options.recordPath.empty()) {
        if (const int refused = CheckOutputFile(kSimTool, "--record", options.recordPath))
            return refused;
    }
    if (options.pngFrame >= 0) {
        return CheckOutputFile(kSimTool, "--png " + std::to_string(options.pngFrame),
                               options.pngPath);
    }
    return 0;
}

}  // namespace

std::vector<CheckedSimRun> CheckSimRuns(const std::vector<std::vector<std::string>>& runs,
                                        const std::string& dataDir) {
    std::vector<CheckedSimRun> checked(runs.size());
    for (std::size_t k = 0; k < runs.size(); ++k)
        checked[k].refused = ReadSimArguments(runs[k], dataDir, &checked[k].options);
    // Every input is protected before the first output is claimed: an output is refused over
    // what a later run reads as over what its own run reads.
    for (CheckedSimRun& run : checked) {
        if (!run.refused) run.refused = CheckInputs(run.options);
    }
    for (CheckedSimRun& run : checked) {
        if (!run.refused) run.refused = ClaimOutputs(run.options);
    }
    return checked;
}

int PlayCheckedSimRun(const CheckedSimRun& run) {
    if (run.refused) return run.refused;
    SimScript script;
    std::string error;
    if (!run.options.scriptPath.empty() && !script.Load(run.options.scriptPath, &error)) {
        std::fprintf(stderr, "%s: %s\n", kSimTool, OneLine(error).c_str());
        return 1;
    }
    return RunSimulation(run.options, script);
}
