// The object step of a battle with both fighters' pools full: UpdateAll and DrawLayer over
// 2 x 256 live projectiles.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/character/icharacter_object_manager.h"
#include "bench/bench_device.h"
#include "devtools/battle/dummy_fighter.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kObjectsPerFighter = 256;
constexpr std::int16_t kForever = 30000;

// Two dummy fighters facing each other, each with a full pool of long-lived projectiles.
struct TwoFullPools {
    TwoFullPools() {
        PlayerSettings left;
        PlayerSettings right;
        right.side = 1;
        one = std::make_unique<DummyFighter>(left);
        two = std::make_unique<DummyFighter>(right);
        one->target = two.get();
        two->target = one.get();
        two->facing = -1;
        for (int i = 0; i < kObjectsPerFighter; ++i) {
            // Speed 0 keeps them on screen for the whole run.
            one->FireProjectile(0.0f, kForever);
            two->FireProjectile(0.0f, kForever);
        }
    }
    std::unique_ptr<DummyFighter> one;
    std::unique_ptr<DummyFighter> two;
};

}  // namespace

static void BM_UpdateAllTwoFullPools(benchmark::State& state) {
    TwoFullPools pools;
    std::int64_t frames = 0;
    for (auto _ : state) {
        pools.one->objects->UpdateAll();
        pools.two->objects->UpdateAll();
        if (++frames % 16384 == 0) {
            // Keep them alive however long the run is.
            state.PauseTiming();
            for (DummyFighter* fighter : {pools.one.get(), pools.two.get()}) {
                for (CharacterObject* object : fighter->objects->GetObjectList()) {
                    static_cast<CharacterObjectExBase*>(object)->counters[0] = 0;
                }
            }
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kObjectsPerFighter);
}

static void BM_DrawLayerTwoFullPools(benchmark::State& state) {
    if (!OpenBenchDevice("objects")) {
        state.SkipWithError("no GL device");
        return;
    }
    {
        TwoFullPools pools;
        for (auto _ : state) {
            GetRenderer()->BeginScene();
            pools.one->objects->DrawLayer(1);
            pools.two->objects->DrawLayer(1);
            GetRenderer()->EndScene();
        }
        state.SetItemsProcessed(state.iterations() * 2 * kObjectsPerFighter);
    }
    CloseBenchDevice();
}

BENCHMARK(BM_UpdateAllTwoFullPools);
BENCHMARK(BM_DrawLayerTwoFullPools);
