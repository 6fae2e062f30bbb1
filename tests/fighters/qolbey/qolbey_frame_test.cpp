// Qolbey's frame duties: the orbiters' clock, mode and turn (which run on through hit-stop
// and the opponent's freeze), the guard spark once per guard, the round reset.
#include "fighters/qolbey/qolbey_fixture.h"

namespace {
namespace qolbey_frame_test_local {

// Drives the fighter's per-frame duties one update at a time and compares the fields they leave
// behind. The orbiter tests write time, mode and mode time straight into the fighter, so no spell
// has to be cast, then read back clock, speed and angle. The guard test follows one spark until it
// fades, and the reset test fills the orbiter fields before clearing them. Table tests call Reset
// before each case, since the cases share one fighter.
class QolbeyFrame : public QolbeyFixture {
  protected:
    // Leaves speed and angle alone; they start from 0 unless the test sets them itself after
    // Reset.
    void ReleaseOrbiters(std::int16_t time, std::int16_t mode, std::int16_t modeTime) {
        fighter->orbitTime = time;
        fighter->orbitMode = mode;
        fighter->orbitModeTime = modeTime;
    }
};

TEST_F(QolbeyFrame, OrbitersCountDownAndTurnEvenWhileTheActionIsHeld) {
    struct Case {
        const char* name;
        std::int16_t hitStop;
        std::int16_t opponentFreeze;
    };
    for (const Case& c :
         {Case{"running", 0, 0}, Case{"hit-stop", 30, 0}, Case{"opponent freeze", 0, 30}}) {
        Reset();
        ReleaseOrbiters(600, Qolbey::kOrbitCircling, 0);
        fighter->hitStop = c.hitStop;
        opponent->freezeTimer = c.opponentFreeze;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->orbitTime, 599) << c.name;
        EXPECT_FLOAT_EQ(fighter->orbitSpeed, 0.1f) << c.name;  // toward 3.0 by 0.1
        // The angle falls by the speed just reached: the speed goes from 0 to 0.1 first, then 0 -
        // 0.1 gives -0.1.
        EXPECT_FLOAT_EQ(fighter->orbitAngle, -0.1f) << c.name;
        EXPECT_EQ(fighter->bodyPivotY, 106) << c.name;
    }
}

// Speed moves 0.1 a frame toward the mode's target and is clamped there: 3.05 circling gives 3.0,
// not 2.95, and 11.95 launched gives 12.0, not 12.05.
TEST_F(QolbeyFrame, OrbitersSpeedTowardTheirModesTarget) {
    struct Case {
        std::int16_t mode;
        float from;
        float after;
    };
    const Case cases[] = {
        {Qolbey::kOrbitCircling, 3.05f, 3.0f},  // stops at the target
        {Qolbey::kOrbitCircling, 5.0f, 4.9f},
        {Qolbey::kOrbitFireFirst, 0.0f, 0.1f},
        {Qolbey::kOrbitSlow, 0.55f, 0.5f},
        {Qolbey::kOrbitLaunched, 11.95f, 12.0f},
        {6, 1.0f, 1.1f},
        {20, 7.0f, 7.0f},  // any other mode keeps its speed
    };
    for (const Case& c : cases) {
        Reset();
        ReleaseOrbiters(600, c.mode, 100);
        fighter->orbitSpeed = c.from;
        fighter->orbitAngle = 10.0f;
        fighter->UpdateAction();
        EXPECT_NEAR(fighter->orbitSpeed, c.after, 1e-5f) << c.mode;
        EXPECT_NEAR(fighter->orbitAngle, 10.0f - c.after, 1e-4f) << c.mode << ": not wrapped";
    }
}

// The mode time falls from 40 by one a frame, and a pick comes when it reaches a multiple of five
// above zero. The first update leaves 39, the fifth leaves 35 and picks, so 40 itself is not in
// the list.
TEST_F(QolbeyFrame, ACommandedModePicksAnOrbiterEveryFifthFrameAfterItWasSet) {
    ReleaseOrbiters(600, Qolbey::kOrbitCommanded, 40);
    std::vector<std::int16_t> picked;
    for (int frame = 0; frame < 45; ++frame) {
        fighter->UpdateAction();
        if (fighter->orbitMode >= Qolbey::kOrbitFireFirst) {
            picked.push_back(fighter->orbitModeTime);
            EXPECT_LE(fighter->orbitMode, 6);
            // A mode left in the firing range would be recorded again on the next frame.
            fighter->orbitMode = Qolbey::kOrbitCommanded;  // the orbiter fired
        }
    }
    EXPECT_EQ(picked, (std::vector<std::int16_t>{35, 30, 25, 20, 15, 10, 5}));
    EXPECT_EQ(fighter->orbitMode, Qolbey::kOrbitCircling);  // the mode time ran out
}

// Each row starts from time 600 and mode time 20. A held clock keeps both, a running one gives 599
// and 19. A knock-out leaves the time at 0 while another spell or a story action leaves -1, and
// both count as over on the next frame.
TEST_F(QolbeyFrame, WhatEndsOrBendsTheOrbitersTime) {
    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t mode;
        std::int16_t ownHp;
        std::int16_t opponentHp;
        std::int16_t time;
        std::int16_t modeTime;
        std::int16_t modeAfter;
        bool stillTurning;
    };
    const Case cases[] = {
        {"circling", 0, Qolbey::kOrbitCommanded, 100, 100, 599, 19, Qolbey::kOrbitCommanded, true},
        {"the releasing spell holds the clock", 615, Qolbey::kOrbitCircling, 100, 100, 600, 20, 0,
         true},
        // Cleared, then counted down once more: over from the next frame.
        {"another spell ends them", 600, Qolbey::kOrbitCommanded, 100, 100, -1, 0, 0, true},
        {"a story action ends them", 700, Qolbey::kOrbitCircling, 100, 100, -1, 0, 0, true},
        {"a launched orbiter holds the clock", 0, Qolbey::kOrbitLaunched, 100, 100, 600, 20,
         Qolbey::kOrbitLaunched, true},
        {"being hit drops the command", 50, Qolbey::kOrbitCommanded, 100, 100, 599, 0, 0, true},
        {"own knock-out", 0, Qolbey::kOrbitCommanded, 0, 100, 0, 0, 0, true},
        {"the opponent's knock-out", 0, Qolbey::kOrbitCircling, 100, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->action = c.action;  // the action's id only: its program does not run here
        fighter->hp = c.ownHp;
        opponent->hp = c.opponentHp;
        ReleaseOrbiters(600, c.mode, 20);
        // From 3.0, a drop to 0 on the next frame can only be a stop, since the usual step changes
        // the speed by 0.1.
        fighter->orbitSpeed = 3.0f;
        fighter->hitStop = 1;  // the frame duties only
        fighter->UpdateAction();
        EXPECT_EQ(fighter->orbitTime, c.time) << c.name;
        EXPECT_EQ(fighter->orbitModeTime, c.modeTime) << c.name;
        EXPECT_EQ(fighter->orbitMode, c.modeAfter) << c.name;
        EXPECT_EQ(fighter->orbitAngle != 0.0f, c.stillTurning) << c.name;
        // Once the time is out, the next frame also stops the turn.
        if (c.time <= 0) {
            fighter->UpdateAction();
            EXPECT_EQ(fighter->orbitSpeed, 0.0f) << c.name;
            EXPECT_EQ(fighter->orbitAngle, 0.0f) << c.name;
        }
    }
}

// The table above shows a launch holding the clock at 600; with the time already at 0, one update
// drops the launched mode instead.
TEST_F(QolbeyFrame, ALaunchEndsWithTheOrbitersTime) {
    ReleaseOrbiters(0, Qolbey::kOrbitLaunched, 0);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->orbitMode, 0);
}

TEST_F(QolbeyFrame, OneGuardShowsOneSparkUntilTheGuardEnds) {
    fighter->SetAction(150);
    fighter->UpdateAction();
    // Fatal on failure, because front() on the next line needs a non-empty list.
    ASSERT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 1u);
    CharacterObject* spark = Objects(*fighter, kObjectGuardSpark).front();
    EXPECT_FLOAT_EQ(spark->x, fighter->x + 57.0f);
    EXPECT_FLOAT_EQ(spark->y, fighter->y + 94.0f);
    fighter->SetAction(154);  // a second guard while the first spark is out
    fighter->UpdateAction();
    EXPECT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 1u);
    fighter->SetAction(0);
    // The limit of 60 frames keeps a spark that stays from hanging the test; the check after the
    // loop then fails.
    for (int i = 0; i < 60 && !Objects(*fighter, kObjectGuardSpark).empty(); ++i) RunFrame();
    EXPECT_TRUE(Objects(*fighter, kObjectGuardSpark).empty()) << "faded";
    EXPECT_EQ(fighter->guardSparkFlag(), 0);
    fighter->SetAction(158);
    fighter->UpdateAction();
    EXPECT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 1u) << "a new guard, a new spark";
}

TEST_F(QolbeyFrame, RoundResetClearsTheOrbitersAndSetsTheShadow) {
    // Time, mode time, angle, speed and the launched orbiter's fields start non-zero here, so
    // their zeros below can only come from the reset.
    ReleaseOrbiters(300, Qolbey::kOrbitSlow, 30);
    fighter->orbitAngle = 50.0f;
    fighter->orbitSpeed = 2.0f;
    fighter->launchedOrbiterActive = 1;
    fighter->launchedOrbiterX = 4.0f;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->orbitTime, 0);
    EXPECT_EQ(fighter->orbitMode, 0);
    EXPECT_EQ(fighter->orbitModeTime, 0);
    EXPECT_EQ(fighter->orbitAngle, 0.0f);
    EXPECT_EQ(fighter->orbitSpeed, 0.0f);
    EXPECT_EQ(fighter->launchedOrbiterActive, 0);
    EXPECT_EQ(fighter->launchedOrbiterX, 0.0f);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
}

}  // namespace qolbey_frame_test_local
}  // namespace
