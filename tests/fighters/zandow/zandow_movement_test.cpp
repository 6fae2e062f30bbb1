// Zandow's movement on the framework's programs with its own numbers.
#include "fighters/zandow/zandow_fixture.h"

namespace {
namespace zandow_movement_test_local {

class ZandowMovement : public ZandowFixture {};

constexpr std::int16_t kStand = 0;
constexpr std::int16_t kCrouch = 2;
constexpr std::int16_t kLanding = 10;
constexpr std::int16_t kDash = 200;
constexpr std::int16_t kDashStop = 204;

TEST_F(ZandowMovement, JumpsLaunchWithZandowsVelocities) {
    struct Case {
        std::int16_t action;
        float vx;
        float vy;
    };
    const Case cases[] = {{6, 0.0f, 15.0f},   {7, 4.5f, 15.0f},    {8, -4.5f, 15.0f},
                          {208, 0.0f, 20.0f}, {209, 8.0f, 16.0f},  {210, -8.0f, 16.0f},
                          {211, 2.0f, 20.0f}, {212, 8.0f, 16.0f},  {220, 0.0f, 20.0f},
                          {221, 8.0f, 16.0f}, {222, -8.0f, 16.0f}, {201, -12.0f, 4.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        for (int i = 0; i < 20 && fighter->vy <= 0.0f; ++i) RunFrame();
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        EXPECT_NEAR(fighter->vy, c.vy, 1.0f) << c.action;
    }
}

TEST_F(ZandowMovement, WalkStartsFasterThanItGoes) {
    struct Case {
        std::int16_t action;
        float first;
        float walking;
    };
    const Case cases[] = {{4, 6.0f, 4.5f}, {5, -5.0f, -4.5f}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        EXPECT_FLOAT_EQ(fighter->vx, c.first) << c.action;
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->vx, c.walking) << c.action;
    }
}

TEST_F(ZandowMovement, DashRunsAtTenUntilTheStop) {
    fighter->SetAction(kDash);
    for (int i = 0; i < 10 && fighter->part != 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    EXPECT_FLOAT_EQ(fighter->vx, 10.0f);
    // Without forward held the run stops after 10 counted frames.
    const int frames = RunUntilAction(kDashStop, 30);
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 11);
    EXPECT_GT(RunUntilAction(kStand, 60), 0);
    EXPECT_EQ(fighter->momentumFlag, 0);
}

TEST_F(ZandowMovement, LandingFromAJumpCrouchesOnlyWithTheStickHeldVertically) {
    for (const int stickY : {0, 1, -1}) {
        Reset();
        fighter->SetAction(6);
        for (int i = 0; i < 120 && fighter->action != kLanding; ++i) fighter->UpdateAction();
        ASSERT_EQ(fighter->action, kLanding);
        fighter->stickY = stickY;
        for (int i = 0; i < 30 && fighter->action == kLanding; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->action, stickY == 0 ? kStand : kCrouch) << stickY;
    }
}

}  // namespace zandow_movement_test_local
}  // namespace
