// Heltor's movement with its own numbers, and the flight and back dash that drive the drift.
#include "fighters/heltor/heltor_fixture.h"

namespace {
namespace heltor_movement_test_local {

using namespace heltor;

// Jumps and walks are checked through the velocity, flight and back dash through the drift fields
// as well. Actions with a startup are run frame by frame until the part or speed that marks their
// launch appears, with a frame limit so that a launch that never comes fails the test and does not
// hang it.
class HeltorMovement : public HeltorFixture {};

TEST_F(HeltorMovement, WalksAndJumpsLaunchWithHeltorsVelocities) {
    struct Case {
        std::int16_t action;
        float vx;
        float vy;
    };
    const Case cases[] = {{6, 0.0f, 14.0f},   {7, 5.0f, 14.0f},    {8, -5.0f, 14.0f},
                          {208, 0.0f, 22.5f}, {209, 10.0f, 18.0f}, {210, -10.0f, 18.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        // The jump leaves the floor some frames after the action starts. vy is compared within 1
        // because gravity may already have acted on it by the time the loop sees it.
        for (int i = 0; i < 20 && fighter->vy <= 0.0f; ++i) RunFrame();
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        EXPECT_NEAR(fighter->vy, c.vy, 1.0f) << c.action;
    }
    Reset();
    fighter->SetAction(4);
    EXPECT_FLOAT_EQ(fighter->vx, 6.0f);
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, 6.0f);
    fighter->SetAction(5);
    EXPECT_FLOAT_EQ(fighter->vx, -5.0f);
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, -5.0f);
}

TEST_F(HeltorMovement, FlightFliesByTheDriftTowardTheFlightAngleAndSpendsSpirit) {
    fighter->y = 200.0f;
    fighter->SetAction(kFlight);
    // The angle is set after entering the flight, so the action's start cannot replace it. At 90
    // degrees the drift points straight up.
    fighter->flightAngle() = 90.0f;
    fighter->heldCounts[kButtonD] = 1;
    const std::int32_t spirit = fighter->spirit;
    for (int i = 0; i < 10 && fighter->part != 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    EXPECT_EQ(Objects(*fighter, kObjectStreak).size(), 1u);
    const float y = fighter->y;
    Run(5);
    // With both velocities at zero, the rise in y checked below can come only from the drift.
    EXPECT_EQ(fighter->vx, 0.0f);
    EXPECT_EQ(fighter->vy, 0.0f);
    EXPECT_FLOAT_EQ(fighter->driftAngle, 90.0f);
    EXPECT_EQ(fighter->driftDirection, fighter->facing);
    EXPECT_GT(fighter->driftSpeed, 3.0f);
    EXPECT_GT(fighter->y, y) << "risen by the drift";
    EXPECT_LT(fighter->spirit, spirit);
    // Let go of D after the first 10 frames: the flight drops and the drift fades out.
    fighter->heldCounts[kButtonD] = 0;
    Run(10);
    EXPECT_EQ(fighter->part, 2);
    const int landed = RunUntilAction(kLanding, 200);
    EXPECT_GT(landed, 0);
    // The drift outlasts the landing, so it gets 80 more frames to fade to exactly 0.
    Run(80);
    EXPECT_EQ(fighter->driftSpeed, 0.0f);
}

TEST_F(HeltorMovement, BackDashPointsTheDriftBackAndShowsTheStreak) {
    fighter->SetAction(kBackDash);
    for (int i = 0; i < 10 && fighter->part != 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    EXPECT_FLOAT_EQ(fighter->driftAngle, 180.0f);
    const auto streaks = Objects(*fighter, kObjectStreak);
    ASSERT_EQ(streaks.size(), 1u);
    EXPECT_TRUE(streaks[0]->screenSpace);
    // The fighter faces right, so moving backward means a negative vx.
    EXPECT_LT(fighter->vx, 0.0f);
    // A new dash fades the old streak out.
    EXPECT_GT(RunUntilAction(kStand, 120), 0);
    fighter->SetAction(kDash);
    Run(30);
    EXPECT_TRUE(Objects(*fighter, kObjectStreak).empty());
}

}  // namespace heltor_movement_test_local
}  // namespace
