// Grubbar's own hit reactions: a ground hit of any strength hops it back and lands it with a
// ring of fifteen dust objects, never sliding; a launch lands, bounces at a fifth of its
// landing speed and lies down (getting up in story play: grubbar_story_knock_out_test.cpp).
#include "grubbar_fixture.h"

namespace {
namespace grubbar_hit_reactions_test_local {

constexpr std::int16_t kDust = 971;
constexpr std::int16_t kLanding = 10;
constexpr std::int16_t kBounce = 96;
constexpr std::int16_t kDown = 99;

class GrubbarHitReactions : public GrubbarFixture {};

TEST_F(GrubbarHitReactions, EveryGroundHitHopsBackAndLandsWithAQuake) {
    for (const std::int16_t hit : {std::int16_t{50}, std::int16_t{58}, std::int16_t{67}}) {
        SCOPED_TRACE(hit);
        Reset();
        fighter->knockbackX = 20.0f;  // what the hit asked for plays no part
        const ActionRun run = RunAction(hit);
        EXPECT_EQ(run.ending, kLanding);
        EXPECT_EQ(run.Only(kDust).size(), 15u);
        EXPECT_EQ(fighter->vx, 0.0f) << "no slide";
        EXPECT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(GrubbarHitReactions, ALaunchLandsBouncesAndLiesDown) {
    Reset();
    fighter->y = 200.0f;
    fighter->knockbackX = 5.0f;
    fighter->knockbackY = 8.0f;
    fighter->SetAction(70);
    EXPECT_EQ(fighter->vx, -5.0f);
    EXPECT_EQ(fighter->vy, 4.0f);
    ASSERT_GT(RunUntilAction(kBounce, 400), 0);
    EXPECT_EQ(Objects(*fighter, kDust).size(), 15u);
    const float landingVy = fighter->actionValues[1];
    EXPECT_LT(landingVy, 0.0f);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
    EXPECT_FLOAT_EQ(fighter->vy, -landingVy * 0.2f) << "a fifth of the landing speed";
    ASSERT_GT(RunUntilAction(kDown, 200), 0);
    EXPECT_EQ(fighter->part, 1) << "straight on to its part 1";
}

}  // namespace grubbar_hit_reactions_test_local
}  // namespace
