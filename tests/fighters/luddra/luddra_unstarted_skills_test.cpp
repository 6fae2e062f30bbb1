// The two skill actions nothing of Luddra's starts, set directly: the rock march lays eleven
// rock pairs, each 20 further ahead, paying once; the air volley fires and lands; the rocks
// and shots they leave end by themselves.
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace luddra_unstarted_skills_test_local {

using namespace luddra;

class LuddraUnstartedSkills : public LuddraFixture {};

TEST_F(LuddraUnstartedSkills, TheRockMarchLaysElevenPairsAhead) {
    const ActionRun run = RunAction(599);
    const auto rocks = run.Only(kObjectMarchRock);
    ASSERT_EQ(rocks.size(), 11u);
    ASSERT_EQ(run.Only(kObjectRingShell).size(), 11u);
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        EXPECT_FLOAT_EQ(rocks[i].x, 480.0f + 20.0f * static_cast<float>(i + 2)) << i;
    }
    EXPECT_EQ(run.spent, 200);
    EXPECT_EQ(run.ending, 0);
    Run(200);
    EXPECT_TRUE(Objects(*fighter, kObjectMarchRock).empty());
}

TEST_F(LuddraUnstartedSkills, TheAirVolleyFiresAndLands) {
    const ActionRun run = RunAction(562, {.air = true, .limit = 300});
    EXPECT_GE(run.Only(kObjectVolleyShot).size(), 2u);
    EXPECT_NE(std::find(run.parts.begin(), run.parts.end(), 5), run.parts.end());
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    Run(200);
    EXPECT_TRUE(Objects(*fighter, kObjectVolleyShot).empty());
}

}  // namespace luddra_unstarted_skills_test_local
}  // namespace
