// Orvane's own movement beside the trajectory table: the back dash's wall form, which comes
// out at the other end of the stage, and the rolls that slip along the floor in a gap.
#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_movement_test_local {

constexpr std::int16_t kBackDash = 201;
constexpr std::int16_t kDashTrail = 849;
constexpr std::int16_t kRollEffect = 981;

class OrvaneMovement : public OrvaneFixture {};

TEST_F(OrvaneMovement, TheWallFormComesOutAtTheOtherEndOfTheStage) {
    struct Case {
        const char* name;
        float x;
        std::int8_t facing;
        float comesOutAt;
    };
    const Case cases[] = {{"facing right", 40.0f, 1, 1240.0f}, {"facing left", 1240.0f, -1, 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        opponent->x = 640.0f;
        fighter->x = c.x;
        fighter->facing = c.facing;
        fighter->SetActionAtPart(kBackDash, 4);
        ASSERT_GE(RunUntil([this] { return fighter->part == 5; }, 30), 0);
        EXPECT_EQ(Objects(*fighter, kDashTrail).size(), 1u) << "into the wall";
        Run(10);
        EXPECT_FLOAT_EQ(fighter->x, c.comesOutAt);
        ASSERT_GE(RunUntil([this] { return Objects(*fighter, kDashTrail).size() == 2; }, 80), 0);
        const CharacterObject* trail = Objects(*fighter, kDashTrail).back();
        // Made 200 beyond the fighter, it has taken its first step of 6 back already.
        EXPECT_FLOAT_EQ(trail->x, c.comesOutAt + 194.0f * c.facing);
        EXPECT_EQ(trail->facing, -c.facing);
        // The trail lands and brings the fighter out, turned about.
        ASSERT_GE(RunUntil([this] { return fighter->part == 6; }, 120), 0);
        EXPECT_EQ(fighter->facing, -c.facing);
        EXPECT_GE(RunUntilAction(0, 60), 0);
    }
}

TEST_F(OrvaneMovement, TheRollsSlipAlongTheFloorInAGap) {
    struct Case {
        std::int16_t roll;
        float speed;
    };
    for (const Case& c : {Case{197, 30.0f}, Case{198, -30.0f}}) {
        SCOPED_TRACE(c.roll);
        Reset();
        fighter->SetAction(96);
        fighter->SetAction(c.roll);
        RunFrame();
        EXPECT_EQ(Objects(*fighter, kRollEffect).size(), 2u);
        ASSERT_GE(RunUntil([this] { return fighter->frame == 9; }, 40), 0);
        EXPECT_FLOAT_EQ(fighter->vx, c.speed);
        ASSERT_GE(RunUntil([this] { return fighter->frame == 10; }, 40), 0);
        EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
        EXPECT_GE(RunUntilAction(0, 80), 0);
    }
}

}  // namespace orvane_movement_test_local
}  // namespace
