// Vossel's skills of slot 2: the rising orb 540 (held, it grows twice by the level's times
// and bursts into one ring of shots per size, 12, 18 or 24 shots a ring; released early, it
// goes after 20 ticks; the fighter hit, it is gone; the fighter leaving, it fades without
// shots), the second orb 545 (thrown at frame 2 of part 2, bursting on the floor into the blast
// and a column by level) and the fan 550 (part 1 held 140 down to 60 ticks by level; four
// orbs firing shots, or beams of six hits while the button is held).
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_orb_skills_test_local {

using vossel::kFanIndex;
using vossel::kRisingOrbIndex;
using vossel::kSecondOrbIndex;
constexpr int kButtonB = 1;

class VosselOrbSkills : public VosselObjectFixture {};

TEST_F(VosselOrbSkills, TheRisingOrbGrowsWhileHeldAndBurstsIntoARingPerSize) {
    struct Case {
        int level;
        bool held;
        int holdTicks;  // how long part 1 lasted
        int shots;
    };
    const Case cases[] = {
        {0, true, 150, 3 * 12}, {4, true, 150, 3 * 24}, {0, false, 20, 12},
        {3, false, 20, 24},     {1, false, 20, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.held ? " held" : " let go"));
        Reset();
        SetLevel(kRisingOrbIndex, c.level);
        const ActionRun run = RunAction(540, {.button = kButtonB, .held = c.held, .limit = 500});
        EXPECT_EQ(run.ending, vossel::kStand);
        EXPECT_EQ(run.spent, 200);
        ASSERT_EQ(run.Only(vossel::kObjectRisingOrb).size(), 1u);
        EXPECT_EQ(MadeCount(vossel::kObjectRisingOrb, 7.0f), c.shots);
        EXPECT_EQ(MadeCount(vossel::kObjectRisingOrb, 4.0f), (c.held ? 2 : 0) + 1)
            << "a ring as it grows and one as it bursts";
    }
}

TEST_F(VosselOrbSkills, TheRisingOrbGrowsSoonerAtHigherLevels) {
    for (const auto& [level, first, second] : {std::tuple{0, 40, 60}, std::tuple{4, 25, 30}}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kRisingOrbIndex, level);
        fighter->heldCounts[kButtonB] = 1;
        fighter->SetAction(540);
        ASSERT_GT(RunUntil([&] { return Find(vossel::kObjectRisingOrb, 0) != nullptr; }, 60), 0);
        const VosselObject* orb = Find(vossel::kObjectRisingOrb, 0);
        const int grown = RunUntilLive(
            orb, vossel::kObjectRisingOrb, [&] { return orb->part == 1; }, 200);
        EXPECT_EQ(grown, first);
        const int again = RunUntilLive(
            orb, vossel::kObjectRisingOrb, [&] { return orb->part == 2; }, 200);
        EXPECT_EQ(again, second);
        EXPECT_GT(orb->y, fighter->y + 294.0f) << "it keeps rising";
    }
}

TEST_F(VosselOrbSkills, AnOrbIsRemovedWithAHitFighterAndFadesWithoutShotsOtherwise) {
    for (const bool hit : {true, false}) {
        SCOPED_TRACE(hit);
        Reset();
        fighter->heldCounts[kButtonB] = 1;
        fighter->SetAction(540);
        ASSERT_GT(RunUntil([&] { return Find(vossel::kObjectRisingOrb, 0) != nullptr; }, 60), 0);
        const VosselObject* orb = Find(vossel::kObjectRisingOrb, 0);
        fighter->SetAction(hit ? 50 : vossel::kStand);
        StartTrace();
        RunFrame();
        if (hit) {
            EXPECT_FALSE(StillLive(orb, vossel::kObjectRisingOrb));
        } else {
            EXPECT_GT(RunUntil([&] { return Find(vossel::kObjectRisingOrb, 0) == nullptr; }, 60),
                      0);
        }
        EXPECT_EQ(MadeCount(vossel::kObjectRisingOrb, 7.0f), 0);
    }
}

TEST_F(VosselOrbSkills, TheSecondOrbIsThrownIntoABlastAndAColumnByLevel) {
    for (const auto& [level, column] : {std::pair{0, 10.0f}, std::pair{3, 13.0f}}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kSecondOrbIndex, level);
        const ActionRun run = RunAction(545, {.button = kButtonB, .held = false, .limit = 500});
        EXPECT_EQ(run.ending, vossel::kStand);
        EXPECT_EQ(MadeCount(vossel::kObjectSecondOrb, 3.0f), 1) << "thrown";
        for (int i = 0; i < 60; ++i) RunFrame();
        EXPECT_EQ(MadeCount(vossel::kObjectSecondOrb, 7.0f), 1) << "the blast on the floor";
        EXPECT_EQ(MadeCount(vossel::kObjectSecondOrb, column), 1);
        EXPECT_EQ(MadeCount(vossel::kObjectSecondOrb, 9.0f), 8) << "eight ground sparks";
    }
}

TEST_F(VosselOrbSkills, TheFanHoldsItsOrbsByLevelAndFiresShotsOrBeams) {
    struct Case {
        int level;
        bool held;
        int holdTicks;
        float shotPart;  // 6: beams
    };
    const Case cases[] = {
        {0, true, 140, 6.0f}, {4, true, 60, 6.0f},  {0, false, 12, 2.0f},
        {2, false, 12, 3.0f}, {4, false, 12, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.held ? " held" : " let go"));
        Reset();
        SetLevel(kFanIndex, c.level);
        fighter->heldCounts[kButtonB] = c.held ? 1 : 0;
        fighter->SetAction(550);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 60), 0);
        EXPECT_EQ(Count(vossel::kObjectFanOrb, 1), 4);
        StartTrace();
        // Found at part 1's first tick: its last tick, then the frame that moves on.
        EXPECT_EQ(RunUntil([&] { return fighter->part == 2; }, 200), c.holdTicks + 1);
        ASSERT_GT(RunUntil([&] { return MadeCount(vossel::kObjectFanOrb, c.shotPart) == 4; }, 60),
                  0);
        EXPECT_EQ(fighter->frame, 3) << "fired at frame 3 of part 2";
        if (c.held) {
            const VosselObject* beam = Find(vossel::kObjectFanOrb, 6);
            ASSERT_NE(beam, nullptr);
            EXPECT_EQ(beam->hitsLeft, 6);
        }
    }
}

}  // namespace vossel_orb_skills_test_local
}  // namespace
