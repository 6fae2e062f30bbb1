// Vindra's movement: the kit's programs with Vindra's numbers, its blinking back dash and
// its flight's start.
#include <algorithm>

#include "vindra_fixture.h"

namespace {
namespace vindra_movement_test_local {

using namespace vindra;

class VindraMovement : public VindraFixture {};

// The take-off speeds appear only after the crouch before the jump, so each case runs until the
// fighter is moving upward. The limit of 20 frames keeps a jump that never leaves the ground from
// hanging the test; it fails on vy instead.
TEST_F(VindraMovement, JumpsTakeOffWithVindrasVelocities) {
    struct Case {
        std::int16_t action;
        float vx;
        float vy;
        float gravity;
    };
    const Case cases[] = {{6, 0.0f, 15.0f, 0.7f},    {7, 5.0f, 15.0f, 0.7f},
                          {8, -5.0f, 15.0f, 0.7f},   {208, 0.0f, 20.0f, 0.7f},
                          {209, 10.0f, 15.0f, 0.7f}, {210, -10.0f, 15.0f, 0.7f},
                          {211, 2.5f, 20.0f, 0.7f},  {212, 10.0f, 15.0f, 0.7f}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        for (int i = 0; i < 20 && fighter->vy <= 0.0f; ++i) RunFrame();
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        // Looser than the other two checks because gravity may already have acted on the frame
        // that is read: 15 - 0.7 = 14.3 is still within 1.
        EXPECT_NEAR(fighter->vy, c.vy, 1.0f) << c.action;
        EXPECT_FLOAT_EQ(fighter->gravity, c.gravity) << c.action;
    }
}

// Records how far x moves on each frame, then reads the dash from that list, so the test doesn't
// depend on the frame at which the blink comes.
TEST_F(VindraMovement, TheBackDashBlinksFiftyBackThenHopsAndSlows) {
    fighter->SetAction(kBackDash);
    std::vector<float> steps;
    float last = fighter->x;
    for (int i = 0; i < 12 && fighter->part < 3; ++i) {
        RunFrame();
        steps.push_back(fighter->x - last);
        last = fighter->x;
    }
    // One step of 50 back, alone; then the hop back at 30, 20 and 10 a frame.
    const auto blink = std::find(steps.begin(), steps.end(), -50.0f);
    ASSERT_NE(blink, steps.end());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), -50.0f), 1);
    // Guards the reads up to blink[4]: they need the blink and at least four steps after it.
    ASSERT_GT(steps.end() - blink, 4);
    EXPECT_FLOAT_EQ(blink[1], 0.0f);
    EXPECT_FLOAT_EQ(blink[2], -30.0f);
    EXPECT_FLOAT_EQ(blink[3], -20.0f);
    EXPECT_FLOAT_EQ(blink[4], -10.0f);
}

TEST_F(VindraMovement, AReleasedForwardDashRunsSixFramesOfItsRun) {
    fighter->stickX = 1;
    fighter->SetAction(kDash);
    // Forward is held until part 0 gives way to the run. Releasing it earlier would test the start
    // of the dash instead.
    for (int i = 0; i < 20 && fighter->part == 0; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    fighter->stickX = 0;
    int frames = 1;  // the frame that entered the run
    // Five more frames follow the one already counted, which makes 6 when action 204 takes over.
    while (fighter->action == kDash && frames < 60) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(fighter->action, 204);
    EXPECT_EQ(frames, 6);
}

TEST_F(VindraMovement, TheFlightStartsAtTenAndAHalfAndGainsToTwelve) {
    fighter->y = 300.0f;
    fighter->SetAction(kFlight);
    // Read before a frame has run, so this is the starting speed itself; the 20 frames below then
    // have to add 1.5.
    EXPECT_FLOAT_EQ(fighter->actionParam(), 10.5f);
    EXPECT_FLOAT_EQ(fighter->pivotY, 75.0f);
    fighter->heldCounts[kButtonD] = 10;
    Run(20);
    EXPECT_FLOAT_EQ(fighter->actionParam(), 12.0f);
}

}  // namespace vindra_movement_test_local
}  // namespace
