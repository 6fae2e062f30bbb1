// Luddra's story dash 707 and back hop 708, as a scene that sets them plays them.
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_dashes_test_local {

using namespace luddra;

using LuddraStoryDashes = LuddraFixture;

// The dash launches at 15 on frame 3, eases to 12, runs 30 frames, brakes and stands.
TEST_F(LuddraStoryDashes, TheDashLaunchesEasesBrakesAndStands) {
    opponent->x = 1250.0f;
    fighter->x = 100.0f;
    fighter->SetAction(kStoryDash);
    ASSERT_GT(RunUntil([&] { return fighter->vx > 0.0f; }, 20), 0);
    EXPECT_FLOAT_EQ(fighter->vx, 15.0f);
    EXPECT_EQ(fighter->frame, 3);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 40), 0);
    Run(10);
    EXPECT_FLOAT_EQ(fighter->vx, 12.0f);
    EXPECT_NEAR(RunUntil([&] { return fighter->part == 2; }, 60), 21, 1);  // 30 frames in all
    ASSERT_GT(RunUntilAction(kStoryStand, 60), 0);
}

// The back hop leaves backward at 14, up 4, lands into its last part, slides to a stop and
// stands.
TEST_F(LuddraStoryDashes, TheHopBackLandsSlidesAndStands) {
    const float start = fighter->x;
    fighter->SetAction(kStoryHopBack);
    ASSERT_GT(RunUntil([&] { return fighter->y > 0.0f; }, 20), 0);
    EXPECT_FLOAT_EQ(fighter->vx, -14.0f);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 60), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_LT(fighter->x, start - 100.0f);
    ASSERT_GT(RunUntilAction(kStoryStand, 60), 0);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
}

}  // namespace luddra_story_dashes_test_local
}  // namespace
