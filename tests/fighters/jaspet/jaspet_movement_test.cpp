// Jaspet's movement on the framework's programs with its own numbers.
#include "fighters/jaspet/jaspet_fixture.h"

namespace {
namespace jaspet_movement_test_local {

using namespace jaspet;

// Puts the fighter straight into an action, steps it and reads back its velocity, part and
// follow-up action. Two kinds of step are used: RunFrame plays a whole frame, while UpdateAction
// advances the action alone. Loops over several cases call Reset first, so no speed or position
// carries over from the previous case.
class JaspetMovement : public JaspetFixture {};

TEST_F(JaspetMovement, JumpsAndDashesLaunchWithJaspetsVelocities) {
    struct Case {
        std::int16_t action;
        float vx;
        float vy;
    };
    const Case cases[] = {{6, 0.0f, 17.5f},   {7, 6.0f, 17.5f},    {8, -6.0f, 17.5f},
                          {208, 0.0f, 22.5f}, {209, 10.0f, 18.0f}, {210, -10.0f, 18.0f},
                          {211, 3.0f, 22.5f}, {212, 10.0f, 17.5f}, {kBackDash, -15.0f, 5.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        // The launch may come some frames after SetAction, so this waits for the first upward
        // speed, for at most 20 frames. The sideways speed must then match exactly, while vy may
        // be off by 1, so 17.5 accepts 16.5 to 18.5.
        for (int i = 0; i < 20 && fighter->vy <= 0.0f; ++i) RunFrame();
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        EXPECT_NEAR(fighter->vy, c.vy, 1.0f) << c.action;
    }
}

TEST_F(JaspetMovement, WalksAtSevenAndDashesAtFifteenUntilTheStop) {
    fighter->SetAction(4);
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, 7.0f);
    fighter->SetAction(5);
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, -7.0f);
    fighter->SetAction(kDash);
    for (int i = 0; i < 10 && fighter->part != 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 1);
    // Launched at 15, braked toward 13.5.
    EXPECT_GE(fighter->vx, 13.5f);
    EXPECT_LE(fighter->vx, 15.0f);
    // Without forward held the run stops after 5 counted frames.
    EXPECT_GT(RunUntilAction(kDashStop, 20), 0);
    EXPECT_GT(RunUntilAction(kStand, 60), 0);
    EXPECT_EQ(fighter->momentumFlag, 0);
}

TEST_F(JaspetMovement, LandingFromAJumpCrouchesOnlyWithTheStickHeldVertically) {
    for (const int stickY : {0, 1, -1}) {
        Reset();
        fighter->SetAction(6);
        for (int i = 0; i < 120 && fighter->action != kLanding; ++i) fighter->UpdateAction();
        ASSERT_EQ(fighter->action, kLanding);
        // The stick is set once the landing has begun, so the jump itself runs without this value.
        // Both 1 and -1 must lead to the crouch.
        fighter->stickY = stickY;
        for (int i = 0; i < 30 && fighter->action == kLanding; ++i) fighter->UpdateAction();
        EXPECT_EQ(fighter->action, stickY == 0 ? kStand : kCrouch) << stickY;
    }
}

}  // namespace jaspet_movement_test_local
}  // namespace
