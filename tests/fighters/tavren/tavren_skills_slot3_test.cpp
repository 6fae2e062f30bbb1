// The skills of slot 3: the rising attack, the hop with its press window and follow-up
// kicks, and the rising rush with its barrier.
#include "fighters/tavren/tavren_slot23_fixture.h"

namespace {
namespace tavren_skills_slot3_test_local {

// Drives one fighter through actions 560 to 573 and checks the exact ticks, speeds, costs and
// objects of each stage. Start puts the fighter in a known state, and each test then advances it
// through Step from the shared fixture or through its own smaller loop. A case sets its skill
// level before Start, because entering an action can already depend on it. Progress is read from
// the fighter's action, part, frame and partTicks, and an action counts as over once the action
// number changes.
constexpr int kB = 1;
constexpr int kC = 2;
constexpr std::int16_t kBoundHit = 825;
constexpr std::int16_t kBarrier = 827;
// Serves both as an input (do not press) and as a result (it never happened), so expected and
// measured ticks compare directly.
constexpr int kNoPress = -1;

class TavrenSlot3 : public TavrenSlot23 {
  protected:
    // The fighter first leaves its old action, then position, motion, objects and the record of
    // seen objects are cleared, and only then is the tested action entered. SetAction must stay
    // last so that nothing it sets up is wiped again.
    void Start(std::int16_t action, float y = 0.0f) {
        fighter->SetAction(0);
        fighter->x = 480.0f;
        fighter->y = y;
        fighter->StopMotion();
        fighter->objects->ReleaseAll();
        ForgetSeen();
        // Tests write these counts by hand, so a press left from the previous case would otherwise
        // leak into this one.
        for (int& held : fighter->heldCounts) held = 0;
        fighter->SetAction(action);
    }

    // How the hop's waiting part 1 ended.
    struct HopOutcome {
        int followUpTick = kNoPress;  // the tick of part 1 that started the follow-up
        int recoveryTick = kNoPress;  // or the tick that went to the recovery part 8
        bool secondKick = false;      // part 7 was reached
    };
    // Runs hop `action`, pressing its button on tick `pressInWait` of part 1 and on tick
    // `pressInKick` of part 4 (kNoPress: no press).
    HopOutcome Hop(std::int16_t action, int pressInWait, int pressInKick) {
        const int button = action == 565 ? kB : kC;
        Start(action);
        HopOutcome outcome;
        // The cap of 300 updates keeps an action that never ends from hanging the test.
        for (int i = 0; i < 300 && fighter->action == action; ++i) {
            // Part and tick are taken before Step, which may change both, so an outcome names the
            // tick on which the change was decided.
            const std::int16_t part = fighter->part;
            const int tick = fighter->partTicks;
            const bool press =
                (part == 1 && tick == pressInWait) || (part == 4 && tick == pressInKick);
            // The count goes back to 0 on the next pass, so a press lasts exactly one update.
            fighter->heldCounts[button] = press ? 1 : 0;
            Step();
            if (part == 1 && fighter->part == 2) outcome.followUpTick = tick;
            if (part == 1 && fighter->part == 8) outcome.recoveryTick = tick;
            if (fighter->part == 7) outcome.secondKick = true;
        }
        return outcome;
    }
};

TEST_F(TavrenSlot3, RisingAttackCannotBeStruckWhileCrouchingOnlyAtLevel4) {
    struct Case {
        std::int16_t action;
        int level;
        bool guarded;
    };
    // Action 561 at level 4 shows that the guard belongs to 560 and not to the level alone.
    for (const Case c : {Case{560, 3, false}, Case{560, 4, true}, Case{561, 4, false}}) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        SetLevel(3, c.level);
        Start(c.action);
        // No update has run since Start, so the timer must already be set by entering the action.
        EXPECT_EQ(fighter->strikeInvulTimer != 0, c.guarded);  // from the very first update
        while (fighter->part == 0) {
            RunFrame();
            // The update that leaves part 0 is exempt, since the guard is only claimed for the
            // crouch.
            if (fighter->part == 0) {
                EXPECT_EQ(fighter->strikeInvulTimer != 0, c.guarded);
            }
        }
        for (int i = 0; i < 4; ++i) RunFrame();
        EXPECT_EQ(fighter->strikeInvulTimer, 0);
    }
}

TEST_F(TavrenSlot3, RisingAttackShowsItsHitEffectThenRises) {
    struct Case {
        std::int16_t action;
        float rise;
    };
    for (const Case c : {Case{560, 14.0f}, Case{561, 22.5f}}) {
        SCOPED_TRACE(c.action);
        Start(c.action);
        const std::int16_t spirit = fighter->spirit;
        // Starting from zero makes the gain checked after the take-off exactly 50.
        fighter->cardGauge = 0;
        while (!(fighter->part == 0 && fighter->frame == 3)) Step();
        const auto effects = Objects(*fighter, kBoundHit);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->part, 0);
        EXPECT_FLOAT_EQ(effects[0]->Param(1), 12.0f);
        EXPECT_EQ(fighter->spirit, spirit);  // nothing spent before the take-off
        // Step is spelled out here so that the motion can be held back on the update that takes
        // off. The launch speeds are then read before ApplyVelocity acts on them.
        while (fighter->part == 0) {
            fighter->UpdateAction();
            fighter->objects->UpdateAll();
            if (fighter->part == 0) fighter->ApplyVelocity();
        }
        EXPECT_FLOAT_EQ(fighter->vy, c.rise);
        EXPECT_FLOAT_EQ(fighter->vx, 4.5f);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.75f);
        EXPECT_EQ(fighter->spirit, spirit - 200);
        EXPECT_EQ(fighter->cardGauge, 50);
        EXPECT_NEAR(effects[0]->y, fighter->y, 1e-3f);  // it rides on the fighter
        // Makes up the motion held back at the take-off before whole steps resume.
        fighter->ApplyVelocity();
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) Step();
        EXPECT_EQ(fighter->action, 0);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        EXPECT_TRUE(Objects(*fighter, kBoundHit).empty());
    }
}

TEST_F(TavrenSlot3, SecondPressStartsTheFollowUpOnlyWithinTheWindow) {
    struct Case {
        std::int16_t action;
        int press;     // tick of part 1
        int followUp;  // the tick the follow-up starts, or kNoPress
        int recovery;  // the tick the recovery starts, or kNoPress
    };
    // For 565 a press counts from tick 2 to tick 18, but the follow-up starts no earlier than tick
    // 10: pressed on 2 it starts on 10, pressed on 12 it starts on 12. On tick 18 a press still
    // wins over the recovery. A press planned for 19 is never delivered, as part 1 has already
    // ended. For 566 the last tick is 26.
    const Case cases[] = {
        {565, 1, kNoPress, 18},  {565, 2, 10, kNoPress},  {565, 12, 12, kNoPress},
        {565, 18, 18, kNoPress}, {565, 19, kNoPress, 18}, {566, 2, 10, kNoPress},
        {566, 26, 26, kNoPress}, {566, 27, kNoPress, 26}, {565, kNoPress, kNoPress, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " pressed on tick " << c.press);
        const HopOutcome outcome = Hop(c.action, c.press, kNoPress);
        EXPECT_EQ(outcome.followUpTick, c.followUp);
        EXPECT_EQ(outcome.recoveryTick, c.recovery);
        EXPECT_EQ(fighter->action, 0);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(TavrenSlot3, SecondKickNeedsLevel4AndAPressEndingByFrame4OfTheKick) {
    struct Case {
        int level;
        int pressInKick;  // tick of part 4
        bool secondKick;
    };
    // At level 4 ticks 3 and 11 are the accepted edges, and 2 and 12 fall just outside. Level 3
    // refuses even a well-timed press.
    const Case cases[] = {{4, 3, true},   {4, 11, true},        {4, 2, false},
                          {3, 11, false}, {4, kNoPress, false}, {4, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", press on " << c.pressInKick);
        SetLevel(7, c.level);
        const HopOutcome outcome = Hop(565, 10, c.pressInKick);
        // Without the first follow-up, the cases expecting no second kick would pass for the wrong
        // reason.
        ASSERT_EQ(outcome.followUpTick, 10);
        EXPECT_EQ(outcome.secondKick, c.secondKick);
        EXPECT_EQ(fighter->action, 0);
    }
}

TEST_F(TavrenSlot3, SecondKickSendsItsEffectAheadAndFallsBackIntoTheLanding) {
    SetLevel(7, 4);
    const int button = kB;
    Start(565);
    bool sawFall = false;
    for (int i = 0; i < 300 && fighter->action == 565; ++i) {
        // Tick 10 starts the follow-up at once, and tick 8 lies inside the second kick's window of
        // 3 to 11.
        const bool press = (fighter->part == 1 && fighter->partTicks == 10) ||
                           (fighter->part == 4 && fighter->partTicks == 8);
        fighter->heldCounts[button] = press ? 1 : 0;
        const std::int16_t part = fighter->part;
        Step();
        if (part == 7 && fighter->part == 5) sawFall = true;
        EXPECT_NE(fighter->part, 8);  // the end of the second kick never reaches the recovery
    }
    EXPECT_TRUE(sawFall);
    // The parameters were copied when each object was first seen, so they can be read after the
    // objects are gone.
    const auto params = SeenParams(kBoundHit);
    ASSERT_EQ(params.size(), 2u);  // the first kick's and the second kick's
    EXPECT_EQ(params[1], (std::vector<float>{-75.0f, 12.0f, 1.0f}));
}

TEST_F(TavrenSlot3, RecoveryAfterTheHopShortensWithTheLevel) {
    struct Case {
        int level;
        int updates;  // updates that end in frame 2 of the recovery
    };
    for (const Case c : {Case{0, 8}, Case{1, 8}, Case{2, 6}, Case{3, 4}, Case{4, 4}}) {
        SCOPED_TRACE(c.level);
        SetLevel(7, c.level);
        // With no press the wait runs out, which leads to the recovery in part 8.
        Start(565);
        int inFrame2 = 0;
        for (int i = 0; i < 300 && fighter->action == 565; ++i) {
            Step();
            if (fighter->part == 8 && fighter->frame == 2) ++inFrame2;
        }
        EXPECT_EQ(inFrame2, c.updates);
    }
}

TEST_F(TavrenSlot3, HopLandingLeavesItsShockUntilTheFollowUp) {
    Start(565);
    while (fighter->part == 0) Step();
    const auto shocks = Objects(*fighter, 826);
    ASSERT_EQ(shocks.size(), 1u);
    CharacterObject* shock = shocks[0];
    EXPECT_FLOAT_EQ(shock->y, 0.0f);
    Step();
    fighter->heldCounts[kB] = 1;  // on tick 2 of the wait
    // A press on tick 2 is held over until tick 10, so several updates pass after the button is
    // released.
    for (int i = 0; i < 40 && fighter->part < 2; ++i) {
        Step();
        fighter->heldCounts[kB] = 0;
    }
    ASSERT_EQ(fighter->part, 2);
    Step();
    EXPECT_EQ(shock->part, 2);  // fading on its own once the follow-up began
    // Only the objects are updated from here on, which shows that the shock finishes its fade
    // without the hop running.
    fighter->SetAction(0);
    for (int i = 0; i < 30; ++i) fighter->objects->UpdateAll();
    EXPECT_TRUE(Objects(*fighter, 826).empty());
}

TEST_F(TavrenSlot3, RushSpeedsAndTheAirFormsStartFromRest) {
    struct Case {
        std::int16_t action;
        float startY;
        float vx, vy;
    };
    const Case cases[] = {{570, 0.0f, 12.5f, 14.0f},
                          {571, 0.0f, 18.5f, 15.0f},
                          {572, 150.0f, 12.5f, 12.0f},
                          {573, 150.0f, 18.5f, 12.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Start(c.action, c.startY);
        // Start has already stopped the fighter, so speed is given back and the action entered a
        // second time to show that the entry itself cancels it.
        fighter->vy = 8.0f;  // rising when the rush begins
        fighter->vx = 3.0f;
        fighter->SetAction(c.action);
        EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
        EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
        for (int i = 0; i < 30 && fighter->part == 0; ++i) {
            fighter->UpdateAction();
            if (fighter->part == 0) {
                // Moving the fighter during part 0 proves that it hangs at its starting height, in
                // the air forms too. The launching update is not followed by motion, so the speeds
                // below are untouched.
                fighter->ApplyVelocity();
                EXPECT_FLOAT_EQ(fighter->y, c.startY);
            }
        }
        ASSERT_EQ(fighter->part, 1);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx);
        EXPECT_FLOAT_EQ(fighter->vy, c.vy);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.75f);
    }
}

TEST_F(TavrenSlot3, RushReleasesItsBarrierGlidesThenFalls) {
    struct Case {
        std::int16_t action;
        int level;
        std::int16_t barrierPart;
        std::int16_t endAction;
    };
    // The barrier starts in part 0 at level 2 and in part 2 from level 3. The ground form ends in
    // action 0, the air form 573 in action 9.
    const Case cases[] = {{570, 2, 0, 0}, {570, 3, 2, 0}, {573, 4, 2, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        SetLevel(11, c.level);
        Start(c.action, c.action >= 572 ? 300.0f : 0.0f);
        const std::int16_t spirit = fighter->spirit;
        while (fighter->part < 2) Step();
        const auto barriers = Objects(*fighter, kBarrier);
        ASSERT_EQ(barriers.size(), 1u);
        EXPECT_EQ(barriers[0]->part, c.barrierPart);
        EXPECT_EQ(barriers[0]->hitsLeft, 4);
        EXPECT_EQ(fighter->spirit, spirit - 200);
        EXPECT_EQ(fighter->hitResult, 1);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.0f);
        // Gravity is zero during the glide, so the vertical speed at its start must hold until its
        // end.
        const float vy = fighter->vy;
        int glide = 0;
        while (fighter->part == 2) {
            EXPECT_FLOAT_EQ(fighter->vy, vy);  // no fall while it glides
            Step();
            ++glide;
        }
        // Ticks 0 to 30 inclusive make 31 updates.
        EXPECT_EQ(glide, 31);  // left on its tick 30
        // The fall uses a weaker pull than the 0.75 of the rise.
        EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
        Step();
        EXPECT_NE(barriers[0]->part, c.barrierPart);  // fading with the glide over
        for (int i = 0; i < 300 && fighter->action == c.action; ++i) Step();
        EXPECT_EQ(fighter->action, c.endAction);
    }
}

}  // namespace tavren_skills_slot3_test_local
}  // namespace
