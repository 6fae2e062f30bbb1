// One battle frame of the scenery on a busy stage: the background manager's update (the
// weather's atmosphere program, the sky fade and every weather effect's program included)
// and its three drawing layers with the sky, at the widest camera view, under weather 15
// (the most weather effects alive at once) on stage 10, built from the archives the build
// makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"
#include "battle/weather_cycle.h"
#include "bench/bench_device.h"
#include "effects/battle_camera.h"
#include "engine/io/game_archives.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/render/base_effect.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kStage = 10;
constexpr int kWeather = 15;
constexpr int kWarmUpFrames = 300;

bool MountArchives() {
    std::error_code ec;
    const auto folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
    if (ec) return false;
    SetPackedDataEnabled(true);
    for (const char* name : kGameArchives) {
        if (!MountArchive((folder / name).string())) return false;
    }
    return true;
}

bool OpenDevice() {
    return OpenBenchDevice("scenery") && CreateEffects();
}

void CloseDevice() {
    ReleaseEffects();
    CloseBenchDevice();
}

// The stage and weather after a warm-up, so the weather's effects are all about.
struct BusyStage {
    BusyStage() {
        BattleCamera& camera = GetBattleCamera();
        camera.zoom = 0.5f;
        camera.currentX = 640.0f;
        camera.currentY = 0.0f;
        weather.LoadWeather();
        backgrounds.Clear();
        backgrounds.SetStage(kStage, 0, false);
        weather.Reset();
        ShowWeather(kWeather);
        for (int frame = 0; frame < kWarmUpFrames; ++frame) backgrounds.Update();
    }
    ~BusyStage() {
        backgrounds.Clear();
        backgrounds.WaitForPendingDeletions();
    }
    CWeatherManager weather;
    CBackgroundManager backgrounds;
};

void Run(benchmark::State& state, bool draw) {
    if (!MountArchives() || !OpenDevice()) {
        state.SkipWithError("no archives or no GL device");
        return;
    }
    {
        BusyStage stage;
        for (auto _ : state) {
            if (draw) {
                GetRenderer()->BeginScene();
                stage.backgrounds.DrawBack();
                stage.backgrounds.DrawMiddle();
                stage.backgrounds.DrawFront();
                GetRenderer()->EndScene();
            } else {
                stage.backgrounds.Update();
            }
        }
        state.counters["weather_effects"] = static_cast<double>(stage.weather.effects.live.size());
    }
    CloseDevice();
    ResetPackageManager();
}

}  // namespace

static void BM_SceneryUpdate(benchmark::State& state) {
    Run(state, false);
}

static void BM_SceneryDraw(benchmark::State& state) {
    Run(state, true);
}

BENCHMARK(BM_SceneryUpdate);
BENCHMARK(BM_SceneryDraw)->Unit(benchmark::kMicrosecond);
