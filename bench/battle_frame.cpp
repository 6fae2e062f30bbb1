// One fight frame of the battle manager, update only (the headless rate): two test fighters
// with 256 live projectiles between them and 256 battle effects.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/manager/battle_manager.h"
#include "battle/manager/character_factory.h"
#include "battle/manager/character_manager.h"
#include "battle/match_settings.h"
#include "devtools/battle/dummy_fighter.h"
#include "devtools/effects/effect_soak.h"
#include "engine/core/random.h"

namespace {

constexpr int kProjectilesPerFighter = 128;
constexpr std::size_t kEffects = 256;
constexpr std::int16_t kForever = 30000;

// Fills the live list up to kEffects, doing nothing when it is already full. The caller keeps next
// between calls, so the ids go on cycling where the last refill stopped. It needs a non-empty id
// list, and it ends only because Create adds to live.
void TopUpEffects(CEffectManager<EffectObject>& effects, std::size_t& next) {
    const std::vector<std::int32_t>& ids = ProgrammedEffectIds();
    while (effects.live.size() < kEffects) {
        const std::int32_t id = ids[next++ % ids.size()];
        // next has already moved on here, so the first effect lands at x 201 facing right; x stays
        // within 200 to 1079.
        effects.Create(id, static_cast<float>(200 + next % 880), 100.0f, next % 2 ? 1 : -1, 1,
                       nullptr);
    }
}

void BM_FightFrameTwoFightersWith256ObjectsAnd256Effects(benchmark::State& state) {
    ScopedBattleGlobals globals;
    SetBattleEffects(MakeSoakEffects());
    RegisterCharacterFactory(kTestFighterId, &DummyFighter::Create);
    {
        // The inner block destroys both managers before the factory and the effects they work with
        // are taken away below.
        CCharacterManager characters;
        CBattleManager manager;
        MatchSettings settings;
        settings.seed = 1;
        settings.players[0].character = kTestFighterId;
        settings.players[1].character = kTestFighterId;
        manager.Start(&settings);
        manager.SetPhase(kPhaseFight);
        for (Character* fighter : {manager.fighter1, manager.fighter2}) {
            // The cast holds because both players were set to kTestFighterId, whose factory is
            // DummyFighter::Create.
            auto* dummy = static_cast<DummyFighter*>(fighter);
            for (int i = 0; i < kProjectilesPerFighter; ++i) dummy->FireProjectile(0.0f, kForever);
        }
        CEffectManager<EffectObject>& effects = *GetBattleEffects();
        std::size_t next = 0;
        // Seeded after the set-up, so the measured frames start from the same random state
        // whatever the set-up drew.
        SeedRandom(1);
        for (auto _ : state) {
            state.PauseTiming();
            // Replaces the effects that ended in the last frame, off the clock, so each measured
            // frame starts with at least 256.
            TopUpEffects(effects, next);
            state.ResumeTiming();
            manager.FightFrame();
        }
        state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
    }
    RegisterCharacterFactory(kTestFighterId, nullptr);
    SetBattleEffects(nullptr);
}
BENCHMARK(BM_FightFrameTwoFightersWith256ObjectsAnd256Effects)->Unit(benchmark::kMicrosecond);

}  // namespace
