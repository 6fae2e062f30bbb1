// Vossel's skills of slot 3: the flight 560 (the start-up twice as fast from level 1; mines
// every 7 ticks while it flies, 0-3 more by level as it slows), the flare burst 565/566 (B
// fires sooner by level, C adds one flame or two at level 4; a flame lives 120 ticks at
// level 0, 300 at level 4) and the mark 570/571 (its costs; armed by 571 it fires every 8 - L
// counts, 8 shots at level 0 and 15 at level 4; unarmed it fades after 420 ticks).
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_flight_skills_test_local {

using vossel::kFlareIndex;
using vossel::kFlightIndex;
using vossel::kMarkIndex;
constexpr int kButtonB = 1;

class VosselFlightSkills : public VosselObjectFixture {};

TEST_F(VosselFlightSkills, TheFlightDropsMinesWhileItFliesAndAFewMoreByLevel) {
    struct Case {
        int level;
        int startUpTicks;
        int lateMines;  // per circling flame
    };
    // Part 2 lasts 16 ticks: two drops at the most, so level 4 gets no more than level 3.
    for (const Case c : {Case{0, 18, 0}, Case{1, 9, 1}, Case{3, 9, 2}, Case{4, 9, 2}}) {
        SCOPED_TRACE(c.level);
        Reset();
        SetLevel(kFlightIndex, c.level);
        fighter->heldCounts[kButtonB] = 1;
        fighter->SetAction(560);
        EXPECT_EQ(RunUntil([&] { return fighter->part == 1; }, 60), c.startUpTicks);
        StartTrace();
        EXPECT_EQ(RunUntil([&] { return fighter->part == 2; }, 100), 80) << "held: 80 ticks";
        // Two flames, a mine each every 7 ticks from tick 7 to 77.
        EXPECT_EQ(MadeCount(vossel::kObjectFlightFlame, 1.0f), 2 * 11);
        EXPECT_GT(fighter->y, 300.0f) << "it flew up";
        ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 100), 0);
        EXPECT_EQ(MadeCount(vossel::kObjectFlightFlame, 1.0f), 2 * (11 + c.lateMines));
        EXPECT_LT(RunWhileAction(560, 400), 400) << "it comes down";
    }
}

TEST_F(VosselFlightSkills, TheFlareFiresSoonerByLevelAndCAddsFlames) {
    struct Case {
        std::int16_t action;
        int level;
        int burstTick;  // frames of part 0 played before the burst (3 ticks each)
        int flames;
    };
    const Case cases[] = {{565, 0, 8 * 3, 1},
                          {565, 2, 7 * 3, 1},
                          {565, 4, 5 * 3, 1},
                          {566, 0, 14 * 3, 2},
                          {566, 4, 14 * 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        Reset();
        SetLevel(kFlareIndex, c.level);
        const ActionRun run = RunAction(c.action);
        EXPECT_EQ(run.ending, vossel::kStand);
        EXPECT_EQ(run.spent, 200);
        int flames = 0;
        int sparks = 0;
        for (const MadeObject& m : run.Only(vossel::kObjectFlareFlame)) {
            flames += m.params[2] == 0.0f;
            sparks += m.params[2] == 2.0f;
            if (m.params[2] == 0.0f) {
                EXPECT_EQ(m.tick, c.burstTick);
            }
        }
        EXPECT_EQ(flames, c.flames);
        EXPECT_EQ(sparks, 10);
    }
}

TEST_F(VosselFlightSkills, AFlameLivesByLevelUnlessItsHitIsSpent) {
    for (const auto& [level, lifetime] : {std::pair{0, 120}, std::pair{4, 300}}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kFlareIndex, level);
        RunAction(565);
        const VosselObject* flame = Find(vossel::kObjectFlareFlame, 0);
        ASSERT_NE(flame, nullptr);
        const int age = flame->partTicks;
        const int lived =
            RunUntil([&] { return !StillLive(flame, vossel::kObjectFlareFlame); }, 400);
        EXPECT_EQ(age + lived, lifetime + 1);
    }
}

TEST_F(VosselFlightSkills, TheMarkFiresOnceArmedEveryEightLessLevelCounts) {
    for (const auto& [level, shots] : {std::pair{0, 8}, std::pair{4, 15}}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kMarkIndex, level);
        const ActionRun placed = RunAction(570);
        EXPECT_EQ(placed.spent, 200);
        EXPECT_EQ(placed.gauge, 30);
        const VosselObject* mark = Find(vossel::kObjectMark, 0);
        ASSERT_NE(mark, nullptr);
        const ActionRun armed = RunAction(571);
        EXPECT_EQ(armed.gauge, 30);
        StartTrace();
        for (int i = 0; i < 80; ++i) RunFrame();
        EXPECT_EQ(MadeCount(vossel::kObjectMark, 1.0f), shots) << "shots after 571";
        EXPECT_EQ(armed.Only(vossel::kObjectMark).size(), 1u) << "571's flash";
        EXPECT_EQ(RunUntil([&] { return !StillLive(mark, vossel::kObjectMark); }, 100) > 0, true);
    }
}

TEST_F(VosselFlightSkills, AnUnarmedMarkFadesAfterFourHundredTwentyTicks) {
    RunAction(570);
    const VosselObject* mark = Find(vossel::kObjectMark, 0);
    ASSERT_NE(mark, nullptr);
    const int waited = RunUntilLive(
        mark, vossel::kObjectMark, [&] { return mark->counters[1] != 0; }, 500);
    EXPECT_EQ(mark->partTicks + 0 >= 420, true);
    EXPECT_GT(waited, 380);
    StartTrace();
    EXPECT_GT(RunUntil([&] { return !StillLive(mark, vossel::kObjectMark); }, 60), 0);
    EXPECT_EQ(MadeCount(vossel::kObjectMark, 1.0f), 0) << "an unarmed mark never fires";
}

}  // namespace vossel_flight_skills_test_local
}  // namespace
