// The headless battle of velmora-sim in its busiest pair (Ostlin against Jaspet, both driven
// by the computer at level 3), on the built data set beside the programs: the update alone
// (the frames a run without --every hashes nothing), the update with every frame hashed and
// printed (--every), and the hash of one busy frame alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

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

// One run per iteration, timed from the end of its first frame to the end of its last, so
// that mounting and loading stay out of the rate.
void RunFrames(benchmark::State& state, bool every) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    for (auto _ : state) {
        SimOptions options = BusiestPair(every);
        Clock::time_point first;
        Clock::time_point last;
        std::int64_t run = 0;
        options.afterFrame = [&](std::int64_t frame) {
            last = Clock::now();
            if (frame == 0) first = last;
            run = frame;
        };
        int status = 0;
        {
            QuietStdout quiet;
            status = RunSimulation(options, SimScript());
        }
        if (status != 0) {
            state.SkipWithError("velmora-sim's run failed: are the archives built?");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(last - first).count());
        frames += run;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_BusiestPairUpdateOnly(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_BusiestPairUpdateOnly)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_BusiestPairEveryFrameHashed(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_BusiestPairEveryFrameHashed)
    ->UseManualTime()
    ->Iterations(5)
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
