// Vindra's frame: the round reset, the four timers (slow, time stop, hold, combo boost) that
// run before the action even in hit-stop, and the guard spark.
#include "fighters/vindra/vindra_object.h"
#include "vindra_fixture.h"

namespace {
namespace vindra_frame_test_local {

using namespace vindra;

// The tests write timers, hit points and action fields straight into the fighter, advance a frame,
// and read back the timers and what they leave on both fighters. Most go through DutiesOnly, so
// the action cannot disturb the values under test; those that need the action or the spark object
// call UpdateAction without hit-stop or run whole bench frames.
class VindraFrame : public VindraFixture {
  protected:
    // One frame of the frame duties only: in hit-stop the action does not run.
    void DutiesOnly() {
        // Set again on every call, so each frame of a loop starts in hit-stop whatever the
        // previous one left in the field.
        fighter->hitStop = 1;
        fighter->UpdateAction();
    }
};

TEST_F(VindraFrame, RoundResetClearsTheTimersAndTheOrbit) {
    // Every field starts at a value other than the one expected after the reset, so a field the
    // reset skipped would show; shadowOffset starts at 0 because its reset value is -6.
    fighter->vindraTimeStopTimer = fighter->slowTimer = fighter->holdTimer = 5;
    fighter->comboBoostTimer = fighter->orbitCount = 3;
    fighter->orbitLaunchRequest = 1;
    fighter->shadowOffset = 0.0f;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->vindraTimeStopTimer, 0);
    EXPECT_EQ(fighter->slowTimer, 0);
    EXPECT_EQ(fighter->holdTimer, 0);
    EXPECT_EQ(fighter->comboBoostTimer, 0);
    EXPECT_EQ(fighter->orbitCount, 0);
    EXPECT_EQ(fighter->orbitLaunchRequest, 0);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
    EXPECT_EQ(fighter->action, kStand);
}

TEST_F(VindraFrame, TheSlowFreezesTheOpponentOnEveryOtherFrame) {
    fighter->slowTimer = 300;
    int frozen = 0;
    // Runs 100 frames past the 300 of the slow, so the tail also shows that a finished slow
    // neither freezes nor touches the gain factor.
    for (int frame = 0; frame < 400; ++frame) {
        fighter->freezePending = 0;
        // Read before the frame counts down: the frame that takes the timer from 1 to 0 still sets
        // the gain factor to 0.
        const bool slowing = fighter->slowTimer > 0;
        DutiesOnly();
        frozen += fighter->freezePending == 1 ? 1 : 0;
        EXPECT_FLOAT_EQ(fighter->cardGainFactor, slowing ? 0.0f : 1.0f) << frame;
        // Put back by hand, so a 0 on the next pass can only have been written by that pass.
        fighter->cardGainFactor = 1.0f;
    }
    EXPECT_EQ(fighter->slowTimer, 0);
    EXPECT_EQ(frozen, 150);
}

TEST_F(VindraFrame, WhatEndsTheSlow) {
    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t part;
        std::int32_t hp;
        std::int32_t opponentHp;
        std::int16_t timeStop;
        std::int16_t hold;
        std::int16_t wantSlow;
    };
    // The slow starts at 5, so 4 means it merely counted down and 0 means it was ended. Its own
    // spell ends it in part 0 but leaves it running in part 4, while another spell ends it even in
    // part 2.
    const Case cases[] = {
        {"standing", kStand, 0, 1000, 1000, 0, 0, 4},
        {"hit", 50, 0, 1000, 1000, 0, 0, 0},
        {"fighter down", kStand, 0, 0, 1000, 0, 0, 0},
        {"opponent down", kStand, 0, 1000, 0, 0, 0, 0},
        {"time stop running", kStand, 0, 1000, 1000, 5, 0, 0},
        {"hold running", kStand, 0, 1000, 1000, 0, 5, 0},
        {"another spell", 604, 2, 1000, 1000, 0, 0, 0},
        {"the slow's own spell declaring", kSpellSlow, 0, 1000, 1000, 0, 0, 0},
        {"the slow's own spell after its declaration", kSpellSlow, 4, 1000, 1000, 0, 0, 4},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->action = c.action;  // only the frame fields matter: no pattern needed
        fighter->part = c.part;
        fighter->hp = c.hp;
        opponent->hp = c.opponentHp;
        fighter->vindraTimeStopTimer = c.timeStop;
        fighter->holdTimer = c.hold;
        fighter->slowTimer = 5;
        fighter->freezePending = 0;
        DutiesOnly();
        EXPECT_EQ(fighter->slowTimer, c.wantSlow) << c.name;
        // A slow ended on an odd count still freezes this once: its count reads 0.
        if (c.wantSlow == 0 && c.timeStop == 0) {
            // The time stop case is left out because a running time stop sets freezePending to 2
            // instead.
            EXPECT_EQ(fighter->freezePending, 1) << c.name;
        }
    }
}

TEST_F(VindraFrame, TheTimeStopFreezesAndGreysTheOpponentUntilItEnds) {
    fighter->vindraTimeStopTimer = 3;
    fighter->spirit = 10;
    for (int frame = 0; frame < 3; ++frame) {
        DutiesOnly();
        EXPECT_EQ(fighter->spirit, fighter->spiritMax);
        EXPECT_EQ(fighter->strikeInvulTimer, 2);
        EXPECT_EQ(fighter->projectileInvulTimer, 2);
        EXPECT_EQ(fighter->freezePending, 2);
        EXPECT_FLOAT_EQ(fighter->cardGainFactor, 0.0f);
        // The count goes 3, 2, 1, 0: grey after the first two frames, restored on the third,
        // though that last frame still refills spirit, renews both invulnerabilities and requests
        // the freeze.
        EXPECT_EQ(opponent->colorMode, frame < 2 ? 1u : 0u) << frame;
    }
    EXPECT_EQ(fighter->vindraTimeStopTimer, 0);

    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t part;
        std::int16_t frame;
        std::int32_t opponentHp;
        std::int16_t hold;
        std::int16_t want;
    };
    // From 10, 9 means counted down and 0 means ended. A spell ends the time stop only on frame 0
    // of part 0: the same action on frame 1 lets it run on.
    const Case cases[] = {
        {"standing", kStand, 0, 0, 1000, 0, 9},
        {"any spell declaring", 607, 0, 0, 1000, 0, 0},
        {"a spell after its first frame", 607, 0, 1, 1000, 0, 9},
        {"opponent down", kStand, 0, 0, 0, 0, 0},
        {"hold running", kStand, 0, 0, 1000, 5, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->action = c.action;
        fighter->part = c.part;
        fighter->frame = c.frame;
        opponent->hp = c.opponentHp;
        fighter->holdTimer = c.hold;
        fighter->vindraTimeStopTimer = 10;
        DutiesOnly();
        EXPECT_EQ(fighter->vindraTimeStopTimer, c.want) << c.name;
        // The colour comes back as the stop ends (the hold then greys it again).
        if (c.hold == 0) {
            EXPECT_EQ(opponent->colorMode, c.want > 0 ? 1u : 0u) << c.name;
        }
    }
}

TEST_F(VindraFrame, TheHoldKeepsTheOpponentInHitStopAndGrey) {
    fighter->holdTimer = 2;
    DutiesOnly();
    EXPECT_EQ(opponent->hitStop, 2);
    EXPECT_EQ(opponent->colorMode, 1u);
    // Cleared so that the 2 read next must come from the second frame, which writes it even as the
    // hold counts from 1 to 0.
    opponent->hitStop = 0;
    DutiesOnly();
    EXPECT_EQ(opponent->hitStop, 2);
    EXPECT_EQ(fighter->holdTimer, 0);
    EXPECT_EQ(opponent->colorMode, 0u);
    // The timers exclude one another: of two set together, the one counted first in the
    // frame (slow, then time stop, then hold) sees the other running and ends.
    fighter->holdTimer = 5;
    fighter->vindraTimeStopTimer = 5;
    DutiesOnly();
    EXPECT_EQ(fighter->vindraTimeStopTimer, 0);
    EXPECT_EQ(fighter->holdTimer, 4);
    // The hold stands at 4 here, so the slow ends at once while the hold loses only its usual one,
    // to 3.
    fighter->slowTimer = 5;
    DutiesOnly();
    EXPECT_EQ(fighter->slowTimer, 0);
    EXPECT_EQ(fighter->holdTimer, 3);
}

TEST_F(VindraFrame, TheComboBoostLiftsTheLimitAndEasesProration) {
    // Starting at 2 leaves the timer still running after the first frame, so the factors are
    // checked while the boost is active.
    fighter->comboBoostTimer = 2;
    DutiesOnly();
    EXPECT_FLOAT_EQ(fighter->limitFactor, 0.0f);
    EXPECT_FLOAT_EQ(fighter->prorationFactor, 0.25f);
    EXPECT_EQ(fighter->comboBoostTimer, 1);
    opponent->hp = 0;
    DutiesOnly();
    EXPECT_EQ(fighter->comboBoostTimer, 0);
}

TEST_F(VindraFrame, HitStopAndTheOpponentsFreezeHoldTheActionNotTheTimers) {
    fighter->SetAction(kWalkForward);
    // partTicks serves as the probe for the action: it stays put while the action is held and
    // changes once it runs.
    const std::int32_t ticks = fighter->partTicks;
    fighter->slowTimer = 10;
    fighter->hitStop = 2;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->partTicks, ticks);
    EXPECT_EQ(fighter->slowTimer, 9);
    // Cleared before the opponent's freeze is set, so each of the two causes is shown to hold the
    // action alone.
    fighter->hitStop = 0;
    opponent->freezeTimer = 5;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->partTicks, ticks);
    EXPECT_EQ(fighter->slowTimer, 8);
    opponent->freezeTimer = 0;
    fighter->UpdateAction();
    EXPECT_NE(fighter->partTicks, ticks);
}

TEST_F(VindraFrame, OneGuardShowsOneSparkThatFadesWhenTheGuardEnds) {
    struct Case {
        std::int16_t guard;
        float up;
    };
    // Each guard action puts the spark at its own height above the fighter; the distance ahead is
    // 57 for all three, mirrored by facing.
    const Case cases[] = {{150, 94.0f}, {155, 60.0f}, {158, 100.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.guard);
        fighter->UpdateAction();
        auto sparks = Objects(*fighter, kObjectGuardSpark);
        // Must stop the test on failure, since the next lines index the first spark.
        ASSERT_EQ(sparks.size(), 1u) << c.guard;
        EXPECT_FLOAT_EQ(sparks[0]->x, fighter->x + 57.0f * fighter->facing) << c.guard;
        EXPECT_FLOAT_EQ(sparks[0]->y, fighter->y + c.up) << c.guard;
        // Starts the same guard over, to show that a spark already out is not joined by a second.
        fighter->SetAction(c.guard);
        RunFrame();
        EXPECT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 1u) << c.guard;
        fighter->SetAction(kStand);
        RunFrame();
        // The flag drops on the first frame out of guard, while the spark object may still be
        // fading.
        EXPECT_EQ(fighter->guardSparkFlag(), 0) << c.guard;
        // From full alpha, 10 a frame: gone within 26 frames.
        Run(26);
        EXPECT_TRUE(Objects(*fighter, kObjectGuardSpark).empty()) << c.guard;
    }
}

}  // namespace vindra_frame_test_local
}  // namespace
