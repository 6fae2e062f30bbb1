// The headless battle of velmora-sim in its busiest pair (Ostlin against Jaspet, both driven
// by the computer at level 3), on the built data set beside the programs: the update alone
// (the frames a run without --every hashes nothing) side by side with the update with every
// frame hashed and printed (--every), and the hash of one busy frame alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_state_hash.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"

namespace {

constexpr std::uint32_t kOstlin = 16;
constexpr std::uint32_t kJaspet = 17;
// Inside the match, which runs longer at seed 0.
constexpr std::int64_t kFrames = 6000;

// The build folder, one above the benchmarks, where the archives are.
std::string BuildFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path().string();
}

SimOptions BusiestPair(bool every) {
    SimOptions options;
    options.dataDir = BuildFolder();
    options.fighters[0] = SimFighter{false, kOstlin};
    options.fighters[1] = SimFighter{false, kJaspet};
    options.cpuLevel = 3;
    options.frames = kFrames;
    options.every = every;
    return options;
}

// Standard output goes to /dev/null while a run prints its hashes, so that the benchmark's
// own report stays readable; the printing is still paid for.
class QuietStdout {
  public:
    QuietStdout() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

  private:
    int saved_ = -1;
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The time a run took from the end of its first frame to the end of its last, so that
// mounting and loading stay out of it: the thread's processor time, which the other
// programs of a busy machine leave alone, and the time on the clock.
struct RunTime {
    double thread = 0.0;
    double wall = 0.0;
};

std::optional<RunTime> TimeRun(bool every) {
    SimOptions options = BusiestPair(every);
    RunTime start;
    RunTime end;
    bool reachedLast = false;
    // Both clocks are read on the first and the last frame only: the thread's clock is a
    // system call, which on every frame would weigh on both runs.
    options.afterFrame = [&](std::int64_t frame) {
        if (frame == 0) start = {ThreadSeconds(), WallSeconds()};
        if (frame == kFrames - 1) {
            end = {ThreadSeconds(), WallSeconds()};
            reachedLast = true;
        }
    };
    int status = 0;
    {
        QuietStdout quiet;
        status = RunSimulation(options, SimScript());
    }
    if (status != 0 || !reachedLast) return std::nullopt;
    return RunTime{end.thread - start.thread, end.wall - start.wall};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each iteration runs the update alone and then the hashed and printed run, so that a change
// in the machine's load falls on both; the ratio is the hashed run's speed over the update's,
// the median of the iterations' own (one iteration caught in a burst of other work moves a
// median less than a sum).
void BM_BusiestPairUpdateBesideHashed(benchmark::State& state) {
    RunTime update;
    RunTime hashed;
    std::vector<double> ratios;
    std::vector<double> wallRatios;
    for (auto _ : state) {
        const std::optional<RunTime> alone = TimeRun(false);
        const std::optional<RunTime> printed = TimeRun(true);
        if (!alone || !printed) {
            state.SkipWithError("velmora-sim's run failed or ended early: are the archives built?");
            return;
        }
        update.thread += alone->thread;
        update.wall += alone->wall;
        hashed.thread += printed->thread;
        hashed.wall += printed->wall;
        ratios.push_back(alone->thread / printed->thread);
        wallRatios.push_back(alone->wall / printed->wall);
        state.SetIterationTime(alone->wall + printed->wall);
    }
    const double frames = static_cast<double>(state.iterations() * (kFrames - 1));
    state.counters["update frames/s"] = frames / update.thread;
    state.counters["hashed frames/s"] = frames / hashed.thread;
    state.counters["hashed/update"] = Median(ratios);
    state.counters["hashed/update wall"] = Median(wallRatios);
}
BENCHMARK(BM_BusiestPairUpdateBesideHashed)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

// The hash alone, of the state after a frame well into the match (dozens of objects live).
void BM_HashOfABusyFrame(benchmark::State& state) {
    SimOptions options = BusiestPair(false);
    options.frames = 4001;
    options.afterFrame = [&](std::int64_t frame) {
        if (frame != 4000) return;
        const CBattleManagerBase* manager = GetBattleManager();
        for (auto _ : state) benchmark::DoNotOptimize(HashBattleState(GetBattleGlobals(), manager));
    };
    QuietStdout quiet;
    if (RunSimulation(options, SimScript()) != 0)
        state.SkipWithError("velmora-sim's run failed: are the archives built?");
}
BENCHMARK(BM_HashOfABusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
