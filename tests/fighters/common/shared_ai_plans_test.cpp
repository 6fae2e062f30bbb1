// The planners of both programs (roll and band to plan and timer) and the plans they run.
#include "fighters/common/shared_ai_fixture.h"

namespace {
namespace shared_ai_plans_test_local {

using namespace shared_ai;
using namespace shared_ai::expect;

struct Case {
    const char* name;
    float x;
    float y;
    float opponentX;
    float opponentY;
    std::uint32_t roll;
    std::int16_t state;
    std::int16_t timer;  // with every timer draw scripted as 5; 0: kept (or not set)
    // The range in the second entry tells apart plans that look alike otherwise: waits drawn from
    // 10, 30, 40 or 60 all end with a timer of 5 when the draw is scripted as 5.
    Log log;
};

// For plans that draw no timer, such as the jumps, and for bands where the planner rolls but picks
// nothing.
const Log kRollOnly = {"R100"};
Log RollAnd(const char* timerDraw) {
    return {"R100", timerDraw};
}

class SharedAiPlanner : public SharedAiTest {
  protected:
    // Runs the planner for one call from the state in which it may choose. The expected timer is a
    // base plus the scripted 5: 20 is 15 plus 5, and the long dash's 65 is 60 plus 5.
    void Check(const Case& k, void (*step)(CpuFrame&)) {
        SCOPED_TRACE(k.name);
        Place(k.x, k.y, k.opponentX, k.opponentY);
        State() = kStateChoose;
        // Has to be 0, since a timer still running holds the planner back before it rolls.
        Timer() = 0;
        // The first value is the plan roll and the second the timer draw. Plans without a timer
        // leave the 5 unused, which is why the log is compared and not the rest of the script.
        Run(step, {k.roll, 5});
        EXPECT_EQ(State(), k.state);
        EXPECT_EQ(Timer(), k.timer);
        EXPECT_EQ(Step(), static_cast<std::int16_t>(k.roll)) << "the plan roll is kept";
        EXPECT_EQ(draws.log, k.log);
        EXPECT_EQ(input, None()) << "a chosen plan writes from the next call";
    }
};

// Rows come in pairs around each band edge, 90 and 91, 240 and 241, 519 and 520 apart. At 519 a
// roll of 55 dashes with timer 5, at 520 the same roll gives 65. Walks are named by screen
// direction, so walking back is left or right depending on the facing, while the dashes here are
// named relative to it.
TEST_F(SharedAiPlanner, FirstProgramPicksByRollBandAndSituation) {
    const Case cases[] = {
        // Both grounded: bands <= 90, <= 240, < 520 and the rest.
        {"90 walk back (right)", 500, 0, 590, 0, 50, kStateWalkLeft, 20, RollAnd("R30")},
        {"90 walk back facing left", 700, 0, 610, 0, 50, kStateWalkRight, 20, RollAnd("R30")},
        {"90 dash back", 500, 0, 590, 0, 75, kStateDashBack, 5, RollAnd("R30")},
        {"90 dash back not from the corner", 200, 0, 290, 0, 75, 0, 5, RollAnd("R10")},
        {"90 jump keeps the timer", 500, 0, 550, 0, 0, kStateJumpUp, 0, kRollOnly},
        {"90 cornered jump forward", 200, 0, 250, 0, 42, kStateJumpForward, 0, kRollOnly},
        {"91 walk forward", 500, 0, 591, 0, 30, kStateWalkRight, 20, RollAnd("R30")},
        {"240 dash", 500, 0, 740, 0, 40, kStateDashForward, 20, RollAnd("R30")},
        {"241 walk forward", 500, 0, 741, 0, 40, kStateWalkRight, 15, RollAnd("R30")},
        {"519 dash", 300, 0, 819, 0, 55, kStateDashForward, 5, RollAnd("R30")},
        {"520 long dash", 300, 0, 820, 0, 55, kStateDashForward, 65, RollAnd("R30")},
        {"dash forward facing left is 9", 900, 0, 600, 0, 60, kStateDashForward, 5, RollAnd("R30")},
        {"roll 100 waits", 500, 0, 700, 0, 100, 0, 5, RollAnd("R10")},
        {"roll 100 waits far", 100, 0, 900, 0, 100, 0, 5, RollAnd("R10")},
        // Grounded under an airborne opponent.
        {"near jump needs height", 500, 0, 550, 50, 0, 0, 5, RollAnd("R10")},
        {"mid dash when cornered high", 200, 0, 400, 400, 50, kStateDashForward, 20,
         RollAnd("R30")},
        {"mid walk back otherwise", 500, 0, 700, 400, 50, kStateWalkLeft, 20, RollAnd("R30")},
        {"far walk back", 500, 0, 800, 100, 85, kStateWalkLeft, 15, RollAnd("R40")},
        // Airborne over a grounded opponent.
        {"near flight from the corner", 200, 300, 250, 0, 30, kStateFlyForwardUp, 20,
         RollAnd("R30")},
        {"near wait 60", 500, 300, 550, 0, 30, 0, 5, RollAnd("R60")},
        {"mid wait 40", 500, 300, 700, 0, 70, 0, 5, RollAnd("R40")},
        // Both airborne.
        {"near dash at a high opponent", 500, 100, 550, 500, 20, kStateDashForward, 5,
         RollAnd("R30")},
        {"near wait when not far apart", 500, 100, 550, 400, 20, 0, 5, RollAnd("R60")},
        {"mid fly down", 500, 100, 600, 50, 46, kStateFlyDown, 10, RollAnd("R20")},
        {"very far wait 30", 100, 100, 900, 50, 50, 0, 5, RollAnd("R30")},
    };
    for (const Case& k : cases) Check(k, RunPlanStep1);
}

// Between some bands this program rolls but sets neither plan nor timer. State and timer then
// still allow a choice, so the next call rolls again. Its close dashes go by screen direction: a
// dash right is forward at 500 against 581 but becomes a back dash at 700 against 600. From 520
// apart it is the forward dash even when facing left.
TEST_F(SharedAiPlanner, SecondProgramHasItsOwnBandsStopBandsAndScreenDirectionDashes) {
    const Case cases[] = {
        {"80 walk back", 500, 0, 580, 0, 50, kStateWalkLeft, 20, RollAnd("R30")},
        {"81 dash right", 500, 0, 581, 0, 50, kStateDashForward, 20, RollAnd("R30")},
        {"dash right facing left is a back dash", 700, 0, 600, 0, 50, kStateDashBack, 20,
         RollAnd("R30")},
        {"150-299 only rolls", 500, 0, 700, 0, 50, 0, 0, kRollOnly},
        {"299 only rolls", 500, 0, 799, 0, 50, 0, 0, kRollOnly},
        {"300 walks forward", 500, 0, 800, 0, 42, kStateWalkRight, 15, RollAnd("R30")},
        {"520 plan 9 whichever the facing", 900, 0, 380, 0, 50, kStateDashForward, 65,
         RollAnd("R30")},
        {"under: 180 still near", 500, 0, 680, 150, 60, kStateWalkLeft, 20, RollAnd("R30")},
        {"under: 181 only rolls", 500, 0, 681, 150, 60, 0, 0, kRollOnly},
        {"over: 120 flight from the corner", 200, 300, 320, 0, 30, kStateFlyForwardUp, 20,
         RollAnd("R30")},
        {"over: 250 only rolls", 500, 300, 750, 0, 30, 0, 0, kRollOnly},
        {"both airborne: 0-5 dash left", 500, 100, 600, 200, 5, kStateDashBack, 5, RollAnd("R30")},
        {"roll 100 waits", 500, 0, 590, 0, 100, 0, 5, RollAnd("R10")},
    };
    for (const Case& k : cases) Check(k, RunPlanStep2);
}

TEST_F(SharedAiPlanner, AWaitOrAPlanRunningHoldsThePlannerBack) {
    for (auto step : {RunPlanStep1, RunPlanStep2}) {
        // One frame left is enough to block the planner, and it must not draw either, or the
        // scripted order of later draws would shift.
        Timer() = 1;
        Run(step);
        EXPECT_EQ(draws.log, Log{});
        EXPECT_EQ(State(), kStateChoose);
    }
}

class SharedAiPlans : public SharedAiTest {
  protected:
    // Starts from an empty input, so that a test comparing the whole input sees only what the plan
    // wrote.
    SharedAiPlans() { input = {}; }
};

TEST_F(SharedAiPlans, ADashPlanBeforeItsDashSendsTheCommandOnceAndWaitsOutTheTimer) {
    for (auto step : {RunPlanStep1, RunPlanStep2}) {
        State() = kStateDashForward;
        Timer() = 20;
        // Not a dash action, so the plan still has to ask for the dash. The next test covers the
        // calls in which the dash is already running.
        self.action = 0;
        input = {};
        Run(step);
        EXPECT_EQ(input.movement, kMoveDashRight);
        EXPECT_EQ(input.stickX, 1);
        EXPECT_EQ(State(), kStateChoose);
        // The timer is left alone although the plan is over, and so becomes the wait before the
        // next choice. It also shows that the step does not count the timer down; the tests set it
        // by hand.
        EXPECT_EQ(Timer(), 20);
        EXPECT_EQ(draws.log, Log{});
        // The next call (a wait): the stick stays forward.
        input.movement = 0;
        Run(step);
        EXPECT_EQ(input.stickX, 1);
        EXPECT_EQ(input.movement, 0u);
    }
}

// While the timer runs and the action matches the plan, each call writes the input again and keeps
// the state. At timer 0 the plan ends, and the programs differ in how they draw the pause that
// follows.
TEST_F(SharedAiPlans, DashesAndFlightsRunWhileTheirActionRunsAndEndWithTheProgramsDraws) {
    struct DashCase {
        std::int16_t state;
        std::int16_t action;
        std::int8_t facing;
        // A screen direction, not one relative to the facing: a back dash while facing left goes
        // right. The stick follows the same rule, with y at -1 for up and 1 for down.
        MovementFlags movement;
        std::int32_t stickX;
        std::int32_t stickY;
        std::int32_t heldD;
    };
    const DashCase cases[] = {
        {kStateDashForward, kActionAirDash, 1, kMoveDashRight, 1, 0, 0},
        {kStateDashBack, kActionAirBackDash, -1, kMoveDashRight, 1, 0, 0},
        {kStateDashBack, kActionBackDash, 1, kMoveDashLeft, -1, 0, 0},
        {kStateFlyForwardUp, kActionFlight, -1, 0, -1, -1, 1},
        {kStateFlyBackDown, kActionFlight, 1, 0, -1, 1, 1},
    };
    for (const DashCase& k : cases) {
        using PlanStep = void (*)(CpuFrame&);
        // The first program makes a roll before it draws the pause, the second draws the pause at
        // once. The log differs by that one entry.
        for (auto [step, endLog] : {std::pair<PlanStep, Log>{RunPlanStep1, Log{"R100", "R60"}},
                                    std::pair<PlanStep, Log>{RunPlanStep2, Log{"R60"}}}) {
            SCOPED_TRACE(k.state);
            self.facing = k.facing;
            self.action = k.action;
            State() = k.state;
            Timer() = 1;
            input = {};
            Run(step);
            EXPECT_EQ(State(), k.state);
            EXPECT_EQ(input.movement, k.movement);
            EXPECT_EQ(input.stickX, k.stickX);
            EXPECT_EQ(input.stickY, k.stickY);
            EXPECT_EQ(input.held[kButtonD], k.heldD);
            Timer() = 0;
            // The same script gives different timers. The first program spends 0 on its roll and
            // takes 33 as the pause; the second takes 0 as the pause and never reaches 33.
            Run(step, {0, 33});
            EXPECT_EQ(State(), kStateChoose);
            EXPECT_EQ(draws.log, endLog);
            EXPECT_EQ(Timer(), endLog.size() == 2 ? 33 : 0);
        }
    }
}

// The action is not the flight, so the plan gives up although 30 is left on its timer. The input
// is still written in that call: D held with the stick forward.
TEST_F(SharedAiPlans, AFlightEndsAtOnceOutsideTheFlightButHoldsDForThatCall) {
    State() = 14;
    Timer() = 30;
    self.action = 9;
    Run(RunPlanStep1);
    EXPECT_EQ(State(), kStateChoose);
    EXPECT_EQ(Timer(), 30);
    EXPECT_EQ(input, Button(kButtonD, 1, 0, 1));
}

// When its timer is out, a walk ends whatever it rolls, and the roll only decides on a pause: 11
// goes straight back to choosing, 10 draws 44 as the new timer. The stick is still held in the
// call that ends the walk.
TEST_F(SharedAiPlans, AWalkPausesOnlyOnARollOfAtMostTen) {
    for (auto step : {RunPlanStep1, RunPlanStep2}) {
        State() = kStateWalkLeft;
        // Needed for the second program, since the first one leaves its pause of 44 in the timer.
        Timer() = 0;
        Run(step, {11});
        EXPECT_EQ(State(), kStateChoose);
        EXPECT_EQ(Timer(), 0);
        EXPECT_EQ(draws.log, Log{"R100"});
        EXPECT_EQ(input.stickX, -1);
        State() = kStateWalkRight;
        Run(step, {10, 44});
        EXPECT_EQ(Timer(), 44);
        EXPECT_EQ(draws.log, (Log{"R100", "R60"}));
        EXPECT_EQ(input.stickX, 1);
    }
}

// The end of a jump plan is decided by height and not by the timer: at y 0 it repeats its input,
// at y 3 it is over. The jump right below even goes on writing with the pause of 12 still in the
// timer.
TEST_F(SharedAiPlans, AJumpHoldsItsInputUntilTheFighterLeavesTheGround) {
    for (auto step : {RunPlanStep1, RunPlanStep2}) {
        State() = kStateHighJumpBack;
        self.y = 0.0f;
        Run(step);
        EXPECT_EQ(State(), kStateHighJumpBack);
        EXPECT_EQ(input.movement, kMoveHighJumpBack);
        EXPECT_EQ(draws.log, Log{});
        self.y = 3.0f;
        // The roll is made although even 100 passes. Dropping it would hand the 100 to the pause
        // draw and change the order of draws.
        Run(step, {100, 12});
        EXPECT_EQ(State(), kStateChoose);
        EXPECT_EQ(Timer(), 12) << "the roll passes even at 100";
        EXPECT_EQ(draws.log, (Log{"R100", "R60"}));
        self.y = 0.0f;
        State() = kStateJumpRight;
        self.facing = -1;
        Run(step);
        EXPECT_EQ(input.stickX, 1) << "right whichever the facing";
        EXPECT_EQ(input.stickY, -1);
        self.facing = 1;
    }
}

// The reach ends below 220: at 719 against 500 the distance is 219 and A is down, at 720 it is 220
// and A is let go. The dash goes on in both cases.
TEST_F(SharedAiPlans, TheDashInPressesAOnlyFromItsDashInReach) {
    for (auto step : {RunPlanStep1, RunPlanStep2}) {
        State() = kStateDashIn;
        Timer() = 5;
        self.action = kActionDash;
        Place(500.0f, 0.0f, 719.0f, 0.0f);
        // The buttons start as held, so the zeros expected below prove that the plan releases them
        // itself and does not just leave them untouched.
        input.held = {2, 2, 2, 2, 0, 2};
        Run(step);
        EXPECT_EQ(input.held, (std::array<std::int32_t, kButtonCount>{2, 0, 0, 0, 0, 2}))
            << "B, C and D let go; the card button stays";
        EXPECT_EQ(input.movement, kMoveDashRight);
        Place(500.0f, 0.0f, 720.0f, 0.0f);
        Run(step);
        EXPECT_EQ(input.held[kButtonA], 0);
        // At 100 apart A would be in reach, so only the timer can be what stops it.
        Place(500.0f, 0.0f, 600.0f, 0.0f);
        Timer() = 0;
        Run(step);
        EXPECT_EQ(input.held[kButtonA], 0) << "not once the timer ran out";
        EXPECT_EQ(State(), kStateChoose);
    }
}

// The timer is 0, so no wait explains the silence. The state also stays at 50 and is not sent back
// to choosing, which means that a wrong state number would leave these two steps idle until
// something else sets the state.
TEST_F(SharedAiPlans, AStateTheProgramsDoNotKnowDoesNothing) {
    State() = 50;
    Timer() = 0;
    Run(RunPlanStep1);
    Run(RunPlanStep2);
    EXPECT_EQ(State(), 50);
    EXPECT_EQ(input, None());
    EXPECT_EQ(draws.log, Log{});
}

}  // namespace shared_ai_plans_test_local
}  // namespace
