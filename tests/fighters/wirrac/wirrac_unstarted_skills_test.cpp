// The two skill actions nothing of Wirrac's starts, played directly: the stepping volley 599
// (eleven shots 807, each 20 further out, each with its spark, paid once) and the air strike
// 567 (its hold of 10 to 25 ticks, a bolt 824 behind it and one ahead as it strikes, paid
// once, and its landing).
#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_unstarted_skills_test_local {

class WirracUnstartedSkills : public WirracFixture {};

TEST_F(WirracUnstartedSkills, TheVolleyStepsElevenShotsAwayPayingOnce) {
    const ActionRun run = RunAction(599);
    EXPECT_EQ(run.ending, 0);
    const std::vector<MadeObject> shots = run.Only(807);
    ASSERT_EQ(shots.size(), 11u);
    for (std::size_t k = 0; k < shots.size(); ++k) {
        EXPECT_FLOAT_EQ(shots[k].x, 480.0f + 20.0f * static_cast<float>(k + 2)) << k;
        EXPECT_LE(shots[k].params[0], -20.0f);
        EXPECT_GT(shots[k].params[0], -55.0f);
    }
    EXPECT_EQ(run.Only(801).size(), 11u);
    EXPECT_EQ(run.spent, 200);
}

// Released, the hold of part 1 ends after 10 ticks; held, after 25. Still in the air as its
// landing part comes, the common fall takes over.
TEST_F(WirracUnstartedSkills, TheAirStrikeHoldsTenToTwentyFiveTicksAndThrowsTwoBolts) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "released");
        Reset();
        fighter->y = 300.0f;
        fighter->SetAction(567);
        fighter->holdFlag() = 1;
        int holdTicks = 0;
        for (int frame = 0; frame < 400 && fighter->action == 567; ++frame) {
            fighter->heldCounts[2] = held ? frame + 1 : 0;
            RunFrame();
            holdTicks += fighter->action == 567 && fighter->part == 1;
        }
        EXPECT_EQ(holdTicks, held ? 26 : 11);
        EXPECT_EQ(fighter->action, 9);
    }
    Reset();
    const ActionRun run = RunAction(567, {.air = true});
    const std::vector<MadeObject> bolts = run.Only(824);
    ASSERT_EQ(bolts.size(), 2u);
    EXPECT_EQ(bolts[0].params, (std::vector<float>{0.0f, 0.0f, 4.0f}));
    EXPECT_FLOAT_EQ(bolts[0].x, bolts[0].fighterX - 48.0f);
    EXPECT_EQ(bolts[1].params, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(bolts[1].x, bolts[1].fighterX + 48.0f);
    EXPECT_EQ(run.spent, 200);
}

}  // namespace wirrac_unstarted_skills_test_local
}  // namespace
