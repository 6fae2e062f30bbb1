// Qolbey's movement on the framework's programs with its own numbers: the launches of its
// jumps and hops, the back hops under gravity, the air back dash that hangs until frame 3,
// the run that stops without forward held.
#include "fighters/qolbey/qolbey_fixture.h"

namespace {
namespace qolbey_movement_test_local {

class QolbeyMovement : public QolbeyFixture {};

constexpr std::int16_t kStand = 0;
constexpr std::int16_t kDash = 200;
constexpr std::int16_t kAirDashBack = 203;
constexpr std::int16_t kDashStop = 204;

TEST_F(QolbeyMovement, JumpsAndHopsLaunchWithQolbeysVelocities) {
    struct Case {
        std::int16_t action;
        float vx;
        float vy;
        float gravity;
    };
    const Case cases[] = {
        {6, 0.0f, 16.0f, 0.75f},    {7, 5.0f, 16.0f, 0.75f},     {8, -4.0f, 16.0f, 0.75f},
        {208, 0.0f, 22.5f, 0.85f},  {209, 10.0f, 18.0f, 0.85f},  {210, -10.0f, 18.0f, 0.85f},
        {211, 3.0f, 22.5f, 0.85f},  {212, 10.0f, 16.0f, 0.7f},   {220, 0.0f, 22.5f, 0.85f},
        {221, 10.0f, 18.0f, 0.85f}, {222, -10.0f, 18.0f, 0.85f}, {201, -14.0f, 4.0f, 0.5f},
        {224, -14.0f, 4.0f, 0.5f},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        for (int i = 0; i < 20 && fighter->vy <= 0.0f; ++i) RunFrame();
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        EXPECT_NEAR(fighter->vy, c.vy, 1.0f) << c.action;
        EXPECT_FLOAT_EQ(fighter->gravity, c.gravity) << c.action;
    }
}

TEST_F(QolbeyMovement, BackHopsEndStillOnTheFloor) {
    for (std::int16_t hop : {201, 224}) {
        Reset();
        fighter->SetAction(hop);
        EXPECT_GT(RunUntilAction(kStand, 120), 0) << hop;
        EXPECT_EQ(fighter->y, 0.0f) << hop;
        EXPECT_EQ(fighter->vx, 0.0f) << hop;
        EXPECT_EQ(fighter->gravity, 0.0f) << hop;
    }
}

TEST_F(QolbeyMovement, TheAirBackDashHangsUntilItsThirdFrame) {
    fighter->y = 300.0f;
    fighter->SetAction(kAirDashBack);
    int frames = 0;
    for (; frames < 20 && fighter->vx == 0.0f; ++frames) {
        EXPECT_FLOAT_EQ(fighter->y, 300.0f);
        RunFrame();
    }
    EXPECT_EQ(fighter->part, 0);
    EXPECT_EQ(fighter->frame, 3);
    EXPECT_FLOAT_EQ(fighter->vx, -11.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
}

TEST_F(QolbeyMovement, TheRunStopsOnItsSixthFrameWithoutForward) {
    fighter->SetAction(kDash);
    for (int i = 0; i < 20 && fighter->part != 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    // Launched at 15 on frame 3, braked by 0.5 a frame toward 12.
    EXPECT_FLOAT_EQ(fighter->vx, 14.0f);
    // The run's first frame counted one; the sixth stops it.
    EXPECT_EQ(RunUntilAction(kDashStop, 30), 5);
    EXPECT_GT(RunUntilAction(kStand, 60), 0);
    EXPECT_EQ(fighter->momentumFlag, 0);
}

}  // namespace qolbey_movement_test_local
}  // namespace
