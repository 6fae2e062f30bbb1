// Tick jitter of the frame timer and the cost of one game-loop iteration with nothing
// to update or draw.
#include "engine/core/frame_timer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "app/application.h"
#include "engine/scene/iscene_manager.h"

// Holds the timer's lock so that Wait returns at once, as it does whenever the lock is
// busy: the game thread then runs its iterations back to back.
class FrameTimerProbe {
  public:
    static CCriticalSection& Lock(CFrameTimer& timer) { return timer.lock_; }
};

namespace {

using Clock = std::chrono::steady_clock;

// 600 ticks of a real timer: the median and the worst distance of a tick interval from
// 16 ms, in milliseconds.
void BM_FrameTimerJitter(benchmark::State& state) {
    constexpr int kTicks = 600;
    for (auto _ : state) {
        CFrameTimer timer;
        FrameWaiter waiter = timer.AddWaiter();
        timer.Wait(waiter);  // start on a tick
        std::vector<double> deviations;
        deviations.reserve(kTicks);
        auto previous = Clock::now();
        for (int i = 0; i < kTicks; ++i) {
            timer.Wait(waiter);
            auto now = Clock::now();
            double interval = std::chrono::duration<double, std::milli>(now - previous).count();
            deviations.push_back(std::fabs(interval - CFrameTimer::kIntervalMs));
            previous = now;
        }
        timer.RemoveWaiter(waiter);
        std::sort(deviations.begin(), deviations.end());
        state.counters["median_dev_ms"] = deviations[deviations.size() / 2];
        state.counters["worst_dev_ms"] = deviations.back();
    }
}
BENCHMARK(BM_FrameTimerJitter)->Iterations(1)->Unit(benchmark::kSecond);

std::atomic<int64_t> g_updates{0};
// Set by the benchmark when it wants the timer's lock; the scene waits in its update
// until the benchmark holds it, so the game thread is never inside a wait by then.
std::atomic<bool> g_lock_wanted{false};
std::atomic<bool> g_lock_held{false};
std::atomic<bool> g_update_waiting{false};

class EmptyScene : public IScene {
  public:
    SceneId Update() override {
        if (g_lock_wanted && !g_lock_held) {
            g_update_waiting = true;
            while (!g_lock_held) std::this_thread::yield();
        }
        g_updates.fetch_add(1, std::memory_order_relaxed);
        return 0;
    }
    bool Render() override { return true; }
    void Enter(SceneId) override {}
    void Leave(SceneId) override {}
};

class EmptySceneManager : public ISceneManager {
  public:
    bool Init() override { return true; }
    void Fini() override {}
    void Update() override {}
    bool Render() override { return true; }
    IScene* CreateScene(SceneId) override { return new EmptyScene; }
};

// The game thread's loop with an empty scene, no devices and no tick to wait for: the
// time per iteration is the frame's own overhead.
void BM_EmptyGameLoopIteration(benchmark::State& state) {
    CFrameTimer timer;
    for (auto _ : state) {
        CApplication application;
        application.SetFrameTimer(&timer);
        AppInitParams params;
        params.scene_manager = new EmptySceneManager;
        params.use_direct3d = false;
        params.use_direct_input = false;
        params.use_direct_sound = false;
        g_lock_held = false;
        g_update_waiting = false;
        g_lock_wanted = true;
        application.Init(params);
        while (!g_update_waiting) std::this_thread::yield();
        FrameTimerProbe::Lock(timer).Lock();
        g_lock_held = true;
        int64_t first = g_updates.load();
        auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        int64_t updates = g_updates.load() - first;
        auto elapsed = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        application.EndGame();
        FrameTimerProbe::Lock(timer).Unlock();
        g_lock_wanted = false;
        application.Shutdown();
        state.counters["ns_per_iteration"] = updates > 0 ? elapsed / updates : 0;
        state.counters["iterations"] = static_cast<double>(updates);
    }
}
BENCHMARK(BM_EmptyGameLoopIteration)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
