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

// The flight turns toward the stick and the homing flight toward the opponent, each faster
// and cheaper in the clear weather (0) than under any other sky or none; the homing flight's
// spirit, outside the clear weather, waits a second before it comes back.
TEST_F(ZandowMovement, FlightsTurnFasterAndCostLessInTheClearWeather) {
    constexpr std::int16_t kFlight = 214;
    constexpr std::int16_t kHomingFlight = 217;
    struct Case {
        std::int16_t action;
        std::int32_t weather;
        float turn;           // degrees a frame
        std::int32_t spirit;  // a frame
        std::int16_t delay;
    };
    const Case cases[] = {
        {kFlight, 0, 1.5f, 5, 1},           {kFlight, 1, 0.5f, 10, 1},
        {kFlight, kNoWeather, 0.5f, 10, 1}, {kHomingFlight, 0, 0.75f, 10, 1},
        {kHomingFlight, 1, 0.25f, 15, 60},  {kHomingFlight, kNoWeather, 0.25f, 15, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " in weather " << c.weather);
        Reset();
        fighter->weather = c.weather;
        fighter->y = 300.0f;
        // Straight up from the flight's heading of 0: the stick up for the flight, the
        // opponent overhead for the homing one.
        opponent->x = fighter->x;
        opponent->y = 900.0f;
        fighter->stickY = -1;
        fighter->heldCounts[kButtonD] = 1;
        fighter->SetAction(c.action);
        fighter->flightAngle() = 0.0f;
        for (int i = 0; i < 20 && fighter->part == 0; ++i) fighter->UpdateAction();
        ASSERT_EQ(fighter->part, 1);
        const float angle = fighter->flightAngle();
        fighter->spirit = 1000;
        fighter->spiritDelay = 0;
        for (int i = 0; i < 4; ++i) fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->flightAngle() - angle, 4.0f * c.turn);
        EXPECT_EQ(1000 - fighter->spirit, 4 * c.spirit);
        EXPECT_EQ(fighter->spiritDelay, c.delay);
    }
}

}  // namespace zandow_movement_test_local
}  // namespace
