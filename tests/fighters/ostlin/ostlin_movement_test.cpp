// Ostlin's movement with its own numbers, and the glide of its jumps.
#include "fighters/ostlin/ostlin_fixture.h"

namespace {
namespace ostlin_movement_test_local {

using namespace ostlin;

class OstlinMovement : public OstlinFixture {
  protected:
    // Runs the jump until it has taken off (velocity y set).
    void TakeOff(std::int16_t action) {
        fighter->SetAction(action);
        for (int i = 0; i < 20 && fighter->vy <= 0.0f; ++i) RunFrame();
    }
};

TEST_F(OstlinMovement, JumpsTakeOffWithOstlinsVelocities) {
    struct Case {
        std::int16_t action;
        float vx;
        float vy;
        float gravity;
    };
    const Case cases[] = {{6, 0.0f, 16.0f, 0.75f},    {7, 5.0f, 16.0f, 0.75f},
                          {8, -5.0f, 16.0f, 0.75f},   {208, 0.0f, 22.5f, 0.85f},
                          {209, 10.0f, 18.0f, 0.85f}, {210, -10.0f, 18.0f, 0.85f},
                          {211, 3.0f, 22.5f, 0.85f},  {212, 10.0f, 16.0f, 0.7f}};
    for (const Case& c : cases) {
        Reset();
        TakeOff(c.action);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        EXPECT_NEAR(fighter->vy, c.vy, 1.0f) << c.action;
        EXPECT_FLOAT_EQ(fighter->gravity, c.gravity) << c.action;
    }
}

TEST_F(OstlinMovement, WalksStartSlowerThanTheyRun) {
    fighter->SetAction(kWalkForward);
    EXPECT_FLOAT_EQ(fighter->vx, 6.0f);
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, 6.5f);
    fighter->SetAction(kWalkBack);
    EXPECT_FLOAT_EQ(fighter->vx, -5.0f);
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, -6.5f);
}

TEST_F(OstlinMovement, ReleasedGlideCapsTheFallAndLetsTheForwardSpeedDecay) {
    TakeOff(kJumpForward);
    // Rise to the apex and past it until the fall reaches the cap.
    for (int i = 0; i < 60 && fighter->vy > -1.5f; ++i) RunFrame();
    ASSERT_EQ(fighter->action, kJumpForward);
    EXPECT_FLOAT_EQ(fighter->vy, -1.5f);
    const float vx = fighter->vx;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vy, -1.5f);
    EXPECT_FLOAT_EQ(fighter->vx, vx * 0.95f);
    // Steering forward raises the speed to 7, back lowers it to -7.
    fighter->stickX = 1;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, 7.0f);
    fighter->stickX = -1;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, -7.0f);
    // The glide lasts until the fighter lands.
    fighter->stickX = 0;
    EXPECT_GT(RunUntilAction(kLanding, 600), 0);
}

TEST_F(OstlinMovement, HoldingDownAfterTheApexDropsIntoTheFastFall) {
    TakeOff(kJumpUp);
    fighter->stickY = 1;
    // Rising, down does nothing.
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, kJumpUp);
    for (int i = 0; i < 60 && fighter->action == kJumpUp; ++i) RunFrame();
    EXPECT_EQ(fighter->action, kFastFall);
    EXPECT_LE(fighter->vy, 0.0f);
    const float vy = fighter->vy;
    fighter->UpdateAction();
    EXPECT_LT(fighter->vy, vy) << "the fast fall is not capped";
    // It falls by the jump's own gravity, not the plain fall's 0.6.
    EXPECT_FLOAT_EQ(fighter->gravity, 0.75f);
    EXPECT_FLOAT_EQ(fighter->vy, vy - 0.75f);
    fighter->stickY = 0;
    EXPECT_GT(RunUntilAction(kLanding, 300), 0);
}

TEST_F(OstlinMovement, HighJumpsGrazeWhileRisingAndGlideWhenFalling) {
    TakeOff(kHighJumpUp);
    EXPECT_GT(fighter->grazeTimer, 0);
    for (int i = 0; i < 120 && fighter->vy > -1.5f; ++i) RunFrame();
    // The high jumps glide before their gravity: the capped fall loses one more step of it.
    Run(2);
    ASSERT_EQ(fighter->action, kHighJumpUp);
    EXPECT_EQ(fighter->grazeTimer, 0);
    EXPECT_FLOAT_EQ(fighter->vy, -1.5f - 0.85f);
    RunFrame();
    EXPECT_FLOAT_EQ(fighter->vy, -1.5f - 0.85f);
    // The dash jump does not glide: its fall keeps growing.
    Reset();
    TakeOff(211);
    for (int i = 0; i < 120 && fighter->vy > -3.0f && fighter->action == 211; ++i) RunFrame();
    EXPECT_LE(fighter->vy, -3.0f);
}

}  // namespace ostlin_movement_test_local
}  // namespace
