// Grubbar's spell cards and their objects: what each throws and when, the air forms' hang,
// fall and landing, and the ends of the objects that watch the boss and the opponent (the
// curse that never knocks out, the launcher that closes, the blades and shock waves that stop
// with the boss, the riding hit of 696).
#include <algorithm>

#include "grubbar_fixture.h"

namespace {
namespace grubbar_spells_test_local {

constexpr std::int16_t kRingOrb = 850;
constexpr std::int16_t kTwinRingOrb = 853;
constexpr std::int16_t kDrainShot = 852;
constexpr std::int16_t kFloorLauncher = 854;
constexpr std::int16_t kBlastShot = 855;
constexpr std::int16_t kShockWave = 857;
constexpr std::int16_t kBlade = 858;
constexpr std::int16_t kRidingHit = 848;

class GrubbarSpells : public GrubbarFixture {
  protected:
    static int CountKind(const std::vector<MadeObject>& made, float kind) {
        return static_cast<int>(std::count_if(
            made.begin(), made.end(),
            [kind](const MadeObject& m) { return m.params.size() > 2 && m.params[2] == kind; }));
    }
    CharacterObject* Only(std::int16_t id, float kind) {
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->Param(2) == kind) return o;
        }
        return nullptr;
    }
};

// 600: 48 orbs at once, half at 4.0 and half at 7.0, half of each mirrored; 603: two such
// rings 30 frames apart, the second at 9.0 and 12.0.
TEST_F(GrubbarSpells, TheRingsThrowFortyEightOrbsAndTheTwinRingsTwiceThirtyFramesApart) {
    Reset();
    const ActionRun ring = RunAction(600);
    std::vector<MadeObject> orbs;
    for (const MadeObject& m : ring.Only(kRingOrb)) {
        if (m.params[2] < 4.0f) orbs.push_back(m);
    }
    ASSERT_EQ(orbs.size(), 48u);
    EXPECT_EQ(std::count_if(orbs.begin(), orbs.end(), [](auto& m) { return m.params[1] == 4.0f; }),
              24);
    EXPECT_EQ(std::count_if(orbs.begin(), orbs.end(), [](auto& m) { return m.facing == -1; }), 24);
    Reset();
    const ActionRun twin = RunAction(603);
    std::vector<MadeObject> twins;
    for (const MadeObject& m : twin.Only(kTwinRingOrb)) {
        if (m.params[2] < 4.0f) twins.push_back(m);
    }
    ASSERT_EQ(twins.size(), 96u);
    EXPECT_EQ(twins[48].tick - twins[0].tick, 30);
    EXPECT_FLOAT_EQ(twins[48].params[1], 9.0f);
    EXPECT_FLOAT_EQ(twins[50].params[1], 12.0f);
}

// 607: at most four pairs 15 frames apart, each 60 higher than the last.
TEST_F(GrubbarSpells, TheShockWavesComeInFourPairsRisingSixtyEachTime) {
    Reset();
    const ActionRun run = RunAction(607);
    std::vector<MadeObject> waves;
    for (const MadeObject& m : run.Only(kShockWave)) {
        if (m.params[2] == 12.0f) waves.push_back(m);
    }
    ASSERT_EQ(waves.size(), 8u);
    for (std::size_t pair = 0; pair < 4; ++pair) {
        EXPECT_FLOAT_EQ(waves[2 * pair].y, 100.0f + 60.0f * static_cast<float>(pair));
        EXPECT_EQ(waves[2 * pair + 1].tick, waves[2 * pair].tick);
        if (pair > 0) {
            EXPECT_EQ(waves[2 * pair].tick - waves[2 * pair - 2].tick, 15);
        }
    }
    EXPECT_EQ(CountKind(run.Only(kShockWave), 14.0f), 1) << "the aura";
}

// In the air the boss hangs through the declaration and the payload, then falls and lands in
// its last part.
TEST_F(GrubbarSpells, TheAirFormsHangThenFallAndLandInTheirLastPart) {
    struct Case {
        std::int16_t action;
        std::int16_t fallsFrom;
        std::int16_t lands;
    };
    for (const Case& c : {Case{651, 2, 4}, Case{657, 3, 5}}) {
        SCOPED_TRACE(c.action);
        Reset();
        const ActionRun run = RunAction(c.action, {.air = true, .limit = 600});
        float hungAt = 300.0f;
        bool fell = false;
        for (const TracedFrame& f : Trace(0)) {
            if (f.action != c.action) break;
            if (f.part < c.fallsFrom) {
                EXPECT_FLOAT_EQ(f.y, hungAt) << f.part;
            }
            fell = fell || f.y < hungAt;
        }
        EXPECT_TRUE(fell);
        EXPECT_EQ(run.parts.back(), c.lands);
        EXPECT_EQ(run.ending, 0);
    }
}

// The draining curse brings the opponent down to 1 HP, never to 0, and stops when the boss
// is hit.
TEST_F(GrubbarSpells, TheCurseDrainsToOneHitPointAndStopsWhenTheBossIsHit) {
    Reset();
    fighter->SetAction(602);
    ASSERT_GT(RunUntil([&] { return Only(kDrainShot, 0.0f) != nullptr; }, 60), 0);
    CharacterObject* shot = Only(kDrainShot, 0.0f);
    shot->hitResult = 1;
    shot->hitsLeft = 0;
    opponent->hp = 40;
    // The declaration's freeze holds the shot a while.
    ASSERT_GT(RunUntil([&] { return Only(kDrainShot, 4.0f) != nullptr; }, 60), 0);
    Run(10);
    EXPECT_EQ(opponent->hp, 1);
    CharacterObject* curse = Only(kDrainShot, 4.0f);
    ASSERT_NE(curse, nullptr);
    EXPECT_NE(static_cast<CharacterObjectExBase*>(curse)->counters[0], 0) << "done at 1 HP";

    Reset();
    fighter->SetAction(602);
    RunUntil([&] { return Only(kDrainShot, 0.0f) != nullptr; }, 60);
    shot = Only(kDrainShot, 0.0f);
    shot->hitResult = 1;
    opponent->hp = 1000;
    RunUntil([&] { return Only(kDrainShot, 4.0f) != nullptr; }, 60);
    Run(5);
    ASSERT_LT(opponent->hp, 1000) << "draining";
    fighter->SetAction(50);
    Run(1);
    const std::int32_t left = opponent->hp;
    Run(10);
    EXPECT_EQ(opponent->hp, left);
}

// The floor launcher closes after 210 frames of its own, and at once when the boss is hit
// (the declaration's freeze holds the boss's own objects too).
TEST_F(GrubbarSpells, TheFloorLauncherClosesAfter210FramesOrWhenTheBossIsHit) {
    for (const bool hit : {false, true}) {
        SCOPED_TRACE(hit);
        Reset();
        fighter->SetAction(604);
        ASSERT_GT(RunUntil([&] { return Only(kFloorLauncher, 4.0f) != nullptr; }, 60), 0);
        auto* launcher = static_cast<CharacterObjectExBase*>(Only(kFloorLauncher, 4.0f));
        const auto live = [&] { return StillLive(*fighter, launcher, kFloorLauncher); };
        RunUntil([&] { return !live() || launcher->counters[1] > 0; }, 60);
        if (hit) fighter->SetAction(50);
        ASSERT_GT(RunUntil([&] { return !live() || launcher->counters[0] == 2; }, 300), 0);
        ASSERT_TRUE(live()) << "closing, not gone";
        EXPECT_EQ(launcher->counters[1], hit ? 2 : 210);
    }
}

// The blades and the shock waves stop with the boss: at 0 HP the blades end and the waves
// stop hitting and fade.
TEST_F(GrubbarSpells, TheBladesEndAndTheShockWavesFadeOnceTheBossIsDown) {
    Reset();
    fighter->SetAction(608);
    ASSERT_GT(RunUntil([&] { return !Objects(*fighter, kBlade).empty(); }, 80), 0);
    EXPECT_EQ(Objects(*fighter, kBlade).size(), 9u);
    fighter->hp = 0;
    EXPECT_GT(RunUntil([&] { return Objects(*fighter, kBlade).empty(); }, 60), 0);

    Reset();
    fighter->SetAction(607);
    ASSERT_GT(RunUntil([&] { return Only(kShockWave, 12.0f) != nullptr; }, 80), 0);
    auto* wave = static_cast<CharacterObjectExBase*>(Only(kShockWave, 12.0f));
    fighter->hp = 0;
    const auto live = [&] { return StillLive(*fighter, wave, kShockWave); };
    ASSERT_GT(RunUntil([&] { return !live() || wave->counters[0] == 1; }, 60), 0);
    ASSERT_TRUE(live()) << "fading, not gone";
    EXPECT_EQ(wave->hitsLeft, 0);
}

// The exploding curse sets its eight motes off 40 frames apart and explodes after 360 frames.
TEST_F(GrubbarSpells, TheExplodingCurseSetsOffItsMotesAndExplodes) {
    Reset();
    fighter->SetAction(605);
    RunUntil([&] { return Only(kBlastShot, 0.0f) != nullptr; }, 60);
    CharacterObject* shot = Only(kBlastShot, 0.0f);
    shot->hitResult = 1;
    StartTrace();
    Run(400);
    int fragmentsBursts = 0;
    int blasts = 0;
    for (const TracedFrame& f : Trace(0)) {
        int fragments = 0;
        for (const TracedObject& o : f.created) {
            if (o.action != kBlastShot || o.params.size() < 3) continue;
            fragments += o.params[2] == 5.0f;
            blasts += o.params[2] == 7.0f;
        }
        fragmentsBursts += fragments == 6;
    }
    EXPECT_EQ(fragmentsBursts, 8);
    EXPECT_EQ(blasts, 1);
}

// The riding hit of 696 vanishes as soon as the boss leaves 696.
TEST_F(GrubbarSpells, TheGuardCardsRidingHitEndsWithTheLunge) {
    Reset();
    fighter->SetAction(696);
    ASSERT_GT(RunUntil([&] { return !Objects(*fighter, kRidingHit).empty(); }, 30), 0);
    fighter->SetAction(0);
    EXPECT_GT(RunUntil([&] { return Objects(*fighter, kRidingHit).empty(); }, 60), 0);
}

}  // namespace grubbar_spells_test_local
}  // namespace
