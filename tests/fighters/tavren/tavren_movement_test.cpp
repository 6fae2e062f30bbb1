// Tavren's movement: dash lengths, jump launches, flight turning and its ceiling.
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren_fixture.h"

namespace {
namespace tavren_movement_test_local {

// Index of D in heldCounts. The flight tests hold or release it by writing the count directly.
constexpr int kD = 3;

class TavrenMovement : public TavrenFixture {
  protected:
    // Frames the dash counted in part 1 when it stopped, with the stick as given.
    int DashRunFrames(int stickX) {
        // Restarts the dash and runs it until another action takes over. The limit of 200 frames
        // keeps a dash that does not stop from hanging the test.
        fighter->SetAction(200);
        fighter->stickX = stickX;
        for (int i = 0; i < 200 && fighter->action == 200; ++i) RunFrame();
        // An EXPECT and not an ASSERT, because a fatal assertion can only be used in a function
        // that returns void.
        EXPECT_EQ(fighter->action, 204);
        // Read after the action has already changed to 204, so this relies on the counter
        // surviving that change.
        return fighter->actionCounter();
    }
};

TEST_F(TavrenMovement, DashRunsSixFramesWithoutForwardAndFortySixWithIt) {
    EXPECT_EQ(DashRunFrames(0), 6);
    // Leaves the stopping action 204 before the second run, which then starts 1000 short of the
    // opponent and has open ground ahead.
    fighter->SetAction(0);
    fighter->x = 200.0f;
    opponent->x = 1200.0f;
    EXPECT_EQ(DashRunFrames(1), 46);
}

TEST_F(TavrenMovement, DashLaunchesAtFifteenAndAHalfAndBrakesToEight) {
    fighter->SetAction(200);
    float fastest = 0.0f;
    // Takes the highest speed of the first twelve frames, so the check does not depend on which
    // frame launches the dash or how soon it starts to brake.
    for (int i = 0; i < 12; ++i) {
        RunFrame();
        fastest = std::max(fastest, fighter->vx);
    }
    EXPECT_FLOAT_EQ(fastest, 15.5f);
    // With the stick at rest the run ends after six counted frames, so forward is held before the
    // next twenty. By then the speed must have settled at exactly 8.
    fighter->stickX = 1;
    Run(20);
    EXPECT_FLOAT_EQ(fighter->vx, 8.0f);
}

TEST_F(TavrenMovement, DashWithTheStickUpTurnsIntoADashJump) {
    fighter->SetAction(200);
    fighter->stickX = 1;
    for (int i = 0; i < 20 && fighter->part != 1; ++i) RunFrame();
    // Fatal on purpose: the stick goes up only once the run of part 1 is under way, and the check
    // below would say nothing about that part otherwise.
    ASSERT_EQ(fighter->part, 1);
    fighter->stickY = -1;
    RunFrame();
    EXPECT_EQ(fighter->action, 212);
}

TEST_F(TavrenMovement, JumpsLaunchWithTheirOwnVelocities) {
    struct Case {
        std::int16_t action;
        float vx;
        float vy;
    };
    // The back jumps mirror the forward ones: 7 and 8 differ only in the sign of vx, and so do 209
    // and 210.
    const Case cases[] = {{6, 0.0f, 15.0f},   {7, 4.0f, 15.0f},   {8, -4.0f, 15.0f},
                          {208, 0.0f, 20.0f}, {209, 8.0f, 17.5f}, {210, -8.0f, 17.5f},
                          {211, 3.0f, 20.0f}, {212, 9.0f, 15.0f}};
    for (const Case& c : cases) {
        // Each jump starts from the same spot on the floor with no speed left from the one before.
        fighter->x = 480.0f;
        fighter->y = 0.0f;
        fighter->StopMotion();
        fighter->SetAction(c.action);
        // The launch happens when part 1 begins; ApplyVelocity then moves the fighter.
        for (int i = 0; i < 20 && fighter->part == 0; ++i) RunFrame();
        // Part 0 can also be left by falling out of the action, so this confirms that the fighter
        // is still in the jump.
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.action;
        EXPECT_FLOAT_EQ(fighter->vy, c.vy) << c.action;
        EXPECT_GT(fighter->y, 0.0f) << c.action;
        fighter->SetAction(0);
        fighter->y = 0.0f;
    }
}

TEST_F(TavrenMovement, HighJumpsGrazeWhileRisingAndOnlyUpAndStraightOnesPeak) {
    fighter->SetAction(212);
    for (int i = 0; i < 60 && fighter->action == 212; ++i) {
        RunFrame();
        // The graze is promised only during the rise, so falling frames are not checked.
        if (fighter->vy > 0.0f) {
            EXPECT_GT(fighter->grazeTimer, 0);
        }
        // Part 2 is the peak, which the dash jump 212 skips; the straight high jump 208 below must
        // reach it.
        EXPECT_NE(fighter->part, 2);
    }
    fighter->y = 0.0f;
    fighter->SetAction(208);
    bool peaked = false;
    for (int i = 0; i < 60 && fighter->action == 208; ++i) {
        RunFrame();
        if (fighter->part == 2) {
            peaked = true;
            EXPECT_LT(fighter->vy, 4.0f);
            break;
        }
    }
    // Without this flag the loop could end with the action and the test would pass though the peak
    // was never entered.
    EXPECT_TRUE(peaked);
}

// Flight keeps two angles in degrees: flightAngle() is the heading, and actionTimer() holds the
// target that the stick asks for. The tests call UpdateAction directly and set the height
// themselves.
class TavrenFlight : public TavrenFixture {
  protected:
    // Flight 214 underway in part 1 at height 300, flying along `angle`.
    void StartFlying(float angle) {
        fighter->y = 300.0f;
        fighter->SetAction(214);
        // Heading and target start equal, so the fighter does not turn until the stick asks for
        // it. Both are written after SetAction, so that the values of the test are the ones that
        // stand.
        fighter->flightAngle() = angle;
        fighter->actionTimer() = static_cast<std::int16_t>(angle);
        fighter->heldCounts[kD] = 1;
        fighter->GotoPart(1);
    }
    // One frame of the flight alone (no hold on D runs out, no landing).
    void Fly() {
        // The count rises by one, as it would for a button kept down. A test that lets go of D
        // therefore cannot use this helper for that frame.
        fighter->heldCounts[kD] = fighter->heldCounts[kD] + 1;
        fighter->UpdateAction();
    }
};

TEST_F(TavrenFlight, TurnsTheShorterWayOneDegreeAFrame) {
    StartFlying(0.0f);
    fighter->stickX = 1;
    fighter->stickY = 1;  // down-forward: -45
    Fly();
    EXPECT_FLOAT_EQ(fighter->flightAngle(), -1.0f);
    EXPECT_EQ(fighter->actionTimer(), -45);
    // Only 44 more steps are needed to get from -1 to -45; the other 16 show that the heading
    // stops on the target without passing it.
    for (int i = 0; i < 60; ++i) Fly();
    EXPECT_FLOAT_EQ(fighter->flightAngle(), -45.0f);
    // A stick at rest keeps the target.
    fighter->stickX = fighter->stickY = 0;
    Fly();
    EXPECT_EQ(fighter->actionTimer(), -45);
}

TEST_F(TavrenFlight, ExactlyOppositeTurnsUpward) {
    StartFlying(0.0f);
    fighter->stickX = -1;  // back: 180
    Fly();
    // From 0 to 180 both ways are equally long, and the tie goes to the growing angle: 1 and not
    // -1.
    EXPECT_FLOAT_EQ(fighter->flightAngle(), 1.0f);
    fighter->SetAction(0);
    StartFlying(90.0f);
    fighter->stickY = 1;  // down: -90, opposite of up
    Fly();
    EXPECT_FLOAT_EQ(fighter->flightAngle(), 91.0f);
}

TEST_F(TavrenFlight, ClearWeatherTurnsThreeDegreesAndCostsLess) {
    StartFlying(0.0f);
    fighter->weather = 0;
    fighter->stickY = -1;  // up: 90
    // Kept from before the first frame, since the two costs add up: 5 in weather 0, then 10
    // without weather, 15 in all.
    const std::int16_t spirit = fighter->spirit;
    Fly();
    EXPECT_FLOAT_EQ(fighter->flightAngle(), 3.0f);
    EXPECT_EQ(fighter->spirit, spirit - 5);
    fighter->weather = kNoWeather;
    Fly();
    EXPECT_EQ(fighter->spirit, spirit - 15);
}

TEST_F(TavrenFlight, NeverClimbsAboveTheCeiling) {
    StartFlying(90.0f);
    fighter->stickY = -1;
    // The heading stays straight up in both halves and only the height differs, so it is the
    // ceiling that takes the climb away at 700 and allows it at 600.
    fighter->y = 700.0f;
    Fly();
    EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
    fighter->y = 600.0f;
    Fly();
    EXPECT_GT(fighter->vy, 0.0f);
}

TEST_F(TavrenFlight, LettingGoOfDEndsItTurningToAnOpponentBehind) {
    StartFlying(0.0f);
    for (int i = 0; i < 12; ++i) Fly();
    opponent->x = 100.0f;  // behind
    fighter->heldCounts[kD] = 0;
    // Called directly, because Fly would raise the count from 0 back to 1 and D would still be
    // held.
    fighter->UpdateAction();
    EXPECT_EQ(fighter->facing, -1);
    // Letting go does not leave action 214 at once: the flight first moves to its part 6.
    EXPECT_EQ(fighter->part, 6);
    EXPECT_EQ(fighter->action, 214);
}

TEST_F(TavrenFlight, FlyingBackwardUsesTheBackwardParts) {
    StartFlying(170.0f);
    fighter->stickX = -1;
    Fly();
    EXPECT_LT(fighter->vx, 0.0f);
    // Part 3 takes the place of part 1 once the fighter moves backward.
    EXPECT_EQ(fighter->part, 3);
    // The sprite's tilt is measured from straight back. One step from 170 gives 171, so the
    // rotation is 9.
    EXPECT_NEAR(fighter->rotationZ, 180.0f - fighter->flightAngle(), 1e-4f);
}

}  // namespace tavren_movement_test_local
}  // namespace
