// Pennoc's CPU on scripted situations: the input each follow-up row writes, the wider roll
// and the waiting follow-ups, the dash's attacks, the neutral lists with their draws in
// order, and the plan tables' choices and the plans' first call.
#include "fighters/pennoc/pennoc_ai.h"

#include "fighters/common/shared_ai_fixture.h"

namespace {
namespace pennoc_ai_test_local {

using namespace shared_ai;
using namespace shared_ai::expect;
using pennoc::ai::RunCall;
using pennoc::ai::RunFollowUps;
using pennoc::ai::RunPlanStep;

constexpr CommandFlags k236C = CommandFlag(Motion::k236, 3);
constexpr CommandFlags k2N2C = CommandFlag(Motion::k2N2, 3);

// Run takes a function of the frame alone, so these helpers bind the relays first. The script
// lists the values the random draws return in order, and draws.log names each draw by its range:
// R100 is a draw out of 100. The log covers only the latest Run.
class PennocAi : public SharedAiTest {
  protected:
    void Neutral(std::initializer_list<std::uint32_t> script = {}, std::int16_t relays = 0) {
        Run([relays](CpuFrame& c) { pennoc::ai::RunNeutral(c, relays); }, script);
    }
    void Call(std::initializer_list<std::uint32_t> script = {}, std::int16_t relays = 0) {
        Run([relays](CpuFrame& c) { RunCall(c, relays); }, script);
    }
};

// One follow-up: the fighter in `action` with its roll already drawn (or none before
// contact), the situation, and the input the table gives.
struct FollowUpCase {
    const char* name;
    std::int16_t action;
    std::int16_t roll;
    CpuInput expected;
    // The other values used in these tests are 0 for no contact yet, 1 for a hit and 3 for a
    // clash.
    std::int32_t hitResult = 2;  // contact, not a hit
    // Plentiful by default, so a row that expects nothing is normally refused for another reason.
    // Rows about the cost lower it: action 416 gives nothing at 599.
    std::int16_t spirit = 1000;
    float opponentX = 700.0f;  // the fighter stands at 500
    float opponentY = 0.0f;
    std::uint16_t card = 0;  // 0: empty hand
};

TEST_F(PennocAi, EachFollowUpRowWritesItsInput) {
    // The distance is opponentX less 500. An opponent at 1040 is 540 away, where card 204 is
    // already refused, so that limit is exclusive; at 800 the distance is 300, too near for card
    // 206, while 900 gives 400 and plays it.
    const FollowUpCase cases[] = {
        {"300 A", 300, 50, Button(kButtonA)},
        {"300 nothing below 10", 300, 9, None()},
        {"320 reads 300's rows", 320, 90, Button(kButtonA)},
        {"301 shared bound: the earlier row", 301, 45, Button(kButtonA, 1, 0)},
        {"301 row above 100", 301, 88, Button(kButtonB, 0, 1)},
        {"301 2B needs a grounded opponent", 301, 70, None(), 2, 1000, 700.0f, 50.0f},
        {"302 before contact: 236B", 302, 0, Command(k236B), 0, 400},
        {"302 236C", 302, 7, Command(k236C)},
        {"302 bound 15 goes to 623B", 302, 15, Command(k623B), 1},
        {"302 214B not on a hit", 302, 17, None(), 1},
        {"302 214C on a guard", 302, 22, Command(k214C)},
        {"302 C", 302, 77, Button(kButtonC), 2, 600},
        {"302 card 200 not on a hit", 302, 97, None(), 1, 1000, 700.0f, 0.0f, 200},
        {"302 card 200 on a guard", 302, 97, Card(), 2, 1000, 700.0f, 0.0f, 200},
        {"302 card 205 on a hit", 302, 97, Card(), 1, 1000, 700.0f, 0.0f, 205},
        {"302 card 206 never", 302, 97, None(), 2, 1000, 700.0f, 0.0f, 206},
        {"303 6A only beyond 250", 303, 45, None()},
        {"303 6A", 303, 45, Button(kButtonA, 1, 0), 2, 1000, 800.0f},
        {"303 3A beyond 100", 303, 52, Button(kButtonA, 1, 1)},
        {"304 card 203 on a guard", 304, 99, Card(), 2, 1000, 700.0f, 0.0f, 203},
        {"304 card 202 never", 304, 99, None(), 2, 1000, 700.0f, 0.0f, 202},
        {"305 card 202 on a hit", 305, 95, Card(), 1, 1000, 700.0f, 0.0f, 202},
        {"305 card 202 not on a guard", 305, 95, None(), 2, 1000, 700.0f, 0.0f, 202},
        {"306 A held forward when level", 306, 3, Button(kButtonA, 1, 0, 1), 2, 1000, 700.0f,
         40.0f},
        {"306 no A against a high opponent", 306, 3, None(), 2, 1000, 700.0f, 60.0f},
        {"306 A held down", 306, 7, Button(kButtonA, 0, 1, 1)},
        {"306 aimed B level", 306, 17, Button(kButtonB), 2, 300},
        {"306 gap at 11", 306, 11, None()},
        {"306 214B", 306, 50, Command(k214B), 2, 700},
        {"307 2C", 307, 52, Button(kButtonC, 0, 1), 2, 800},
        {"308 dash left", 308, 87, {.movement = kMoveDashLeft}},
        {"308 high jump up", 308, 93, {.movement = kMoveHighJumpUp}},
        {"321 3A", 321, 55, Button(kButtonA, 1, 1)},
        {"321 2A not at an airborne opponent", 321, 75, None(), 2, 1000, 700.0f, 80.0f},
        {"402 2C before contact", 402, 0, Button(kButtonC, 0, 1), 0},
        {"402 214B only within 180", 402, 32, None()},
        {"402 214C within 280", 402, 37, Command(k214C)},
        {"402 card 204 within 540", 402, 96, Card(), 2, 1000, 700.0f, 0.0f, 204},
        {"402 card 204 not from 540", 402, 96, None(), 2, 1000, 1040.0f, 0.0f, 204},
        {"402 card 206 beyond 320", 402, 96, Card(), 2, 1000, 900.0f, 0.0f, 206},
        {"402 card 206 not within 320", 402, 96, None(), 2, 1000, 800.0f, 0.0f, 206},
        {"410 card only from 98", 410, 97, None(), 2, 1000, 700.0f, 0.0f, 200},
        {"410 card", 410, 98, Card(), 2, 1000, 700.0f, 0.0f, 200},
        {"410 236B only level", 410, 5, None(), 2, 1000, 700.0f, 150.0f},
        {"415 236C", 415, 8, Command(k236C), 2, 600},
        {"416 236C needs 600", 416, 8, None(), 2, 599},
    };
    for (const FollowUpCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts each row from a fresh view, so no action, spirit or hit result carries over from
        // the row before.
        self = FighterView{};
        Place(500.0f, 0.0f, k.opponentX, k.opponentY);
        self.action = k.action;
        self.hitResult = k.hitResult;
        self.spirit = k.spirit;
        if (k.card != 0) GiveCard(k.card);
        // Set by hand so that the row picks its table entry without a draw. The rows with 0 have
        // no contact yet, so nothing is drawn for them either.
        Roll() = k.roll;
        input = {};
        Run(RunFollowUps);
        EXPECT_EQ(input, k.expected);
        EXPECT_EQ(draws.log, Log{}) << "a drawn roll is kept";
    }
}

TEST_F(PennocAi, TheRollIsDrawnOnContactWiderWhereTheTablesReachPast100) {
    struct Case {
        std::int16_t action;
        std::int32_t hitResult;
        Log log;
    };
    const Case cases[] = {
        {301, 2, {"R200"}}, {304, 1, {"R200"}}, {308, 2, {"R200"}},
        {302, 2, {"R100"}}, {321, 1, {"R100"}}, {301, 3, {}},  // a clash draws nothing
        {301, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        self.action = k.action;
        self.hitResult = k.hitResult;
        // Zero means no roll yet, which is what lets the contact draw one.
        Roll() = 0;
        // 150 is handed out whatever range is asked for, so the log tells R100 from R200 and the
        // stored value only shows that the draw was kept.
        Run(RunFollowUps, {150});
        EXPECT_EQ(draws.log, k.log);
        EXPECT_EQ(Roll(), k.log.empty() ? 0 : 150);
    }
    // A drawn 0 is drawn again on the next frame.
    self.action = 302;
    self.hitResult = 2;
    // As zero also marks a missing roll, this run leaves the fighter looking undrawn and the next
    // one draws again. The log below holds the second run's draw alone.
    Run(RunFollowUps, {0});
    Run(RunFollowUps, {60});
    EXPECT_EQ(draws.log, Log{"R100"});
    EXPECT_EQ(Roll(), 60);
}

TEST_F(PennocAi, TheBAndCAttacksWaitTheirDelayCountingTheFramesTheyHit) {
    self.action = 400;
    self.hitResult = 1;
    Roll() = 0;
    Run(RunFollowUps, {5, 3});  // the roll (2C), then the delay
    EXPECT_EQ(draws.log, (Log{"R100", "R30"}));
    // The plan's Step holds the drawn delay here and IdleRoll counts the hit frames up to it. With
    // a delay of 3 the count goes 1, 2, stays at 2 through the guarded frame, then reaches 3 and
    // the 2C chosen by the roll of 5 is written.
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(IdleRoll(), 1) << "the first hit frame counts";
    EXPECT_EQ(input, None());
    Run(RunFollowUps);
    EXPECT_EQ(input, None());
    self.hitResult = 2;  // a guarded frame does not count
    Run(RunFollowUps);
    EXPECT_EQ(IdleRoll(), 2);
    EXPECT_EQ(input, None());
    // The third hit frame makes the count equal to the delay. The empty log afterwards shows that
    // neither the roll nor the delay is drawn again while waiting.
    self.hitResult = 1;
    Run(RunFollowUps);
    EXPECT_EQ(IdleRoll(), 3);
    EXPECT_EQ(input, Button(kButtonC, 0, 1));
    EXPECT_EQ(draws.log, Log{});

    // 402 follows up at once.
    self.action = 402;
    Roll() = 0;
    // The expected input is the same 2C as before, so without this the old one would pass the
    // check.
    input = {};
    Run(RunFollowUps, {5});
    // One draw only: 402 asks for no delay out of 30.
    EXPECT_EQ(draws.log, Log{"R100"});
    EXPECT_EQ(input, Button(kButtonC, 0, 1));
}

// The forward dash: (dx, dy, script) -> the button pressed forward and the draws.
TEST_F(PennocAi, TheDashAttacksOutOfTheRunWherePennocsButtonsReach) {
    struct Case {
        const char* name;
        float opponentX;
        float opponentY;
        std::initializer_list<std::uint32_t> script;
        int button;  // -1: nothing
        Log log;
    };
    // Distances are again opponentX less 500. At 550 both B and C are in reach: a first draw of 50
    // just fails B, since 49 passes at 400, and the second draw of 29 gives C. A height of 10
    // rules C out before its draw, so only one is logged.
    const Case cases[] = {
        {"A close almost always", 700.0f, 0.0f, {99}, kButtonA, {"R1000"}},
        {"B from 400", 900.0f, 0.0f, {49}, kButtonB, {"R1000"}},
        {"B fails, C from 500", 1050.0f, 0.0f, {50, 29}, kButtonC, {"R1000", "R1000"}},
        {"C only level", 1050.0f, 10.0f, {50}, -1, {"R1000"}},
        {"nothing between", 800.0f, 0.0f, {}, -1, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Place(500.0f, 0.0f, k.opponentX, k.opponentY);
        self.action = kActionDash;
        Roll() = 0;
        input = {};
        Run(RunFollowUps, k.script);
        // Holds in the rows with no draw as well: the dash sets the roll to 100 itself instead of
        // drawing it.
        EXPECT_EQ(Roll(), 100);
        EXPECT_EQ(input, k.button < 0 ? None() : Button(k.button, 1, 0));
        EXPECT_EQ(draws.log, k.log);
    }
}

TEST_F(PennocAi, NeutralGroundListsDrawInTheirOrder) {
    struct Case {
        const char* name;
        float opponentX;
        float opponentY;
        std::int16_t relays;
        std::uint16_t card;
        std::initializer_list<std::uint32_t> script;
        CpuInput expected;
        // Zero means the log is not compared, not that no draw is expected.
        std::size_t draws;  // of random(1000)
    };
    // A rule fires when its draw is below its bound: 59 gives A, while 60 fails it and goes on to
    // 2A; 999 is used to fail a rule. The last two rows share a script. At height 40 the fifth
    // draw plays card 202 and ends the list; at height 100 the same draw is spent, the card is
    // refused and the list runs on to 11 draws.
    const Case cases[] = {
        {"close A", 600.0f, 0.0f, 0, 0, {59}, Button(kButtonA), 1},
        {"close 2A beyond 80", 600.0f, 0.0f, 0, 0, {60, 39}, Button(kButtonA, 0, 1), 2},
        {"relays: 2N2C", 600.0f, 0.0f, 2, 0, {14}, Command(k2N2C), 1},
        {"card 201 from 300", 820.0f, 0.0f, 0, 201, {999, 4}, Card(), 2},
        {"card 202 beyond 600 only", 820.0f, 0.0f, 0, 202, {999, 999, 999, 999}, None(), 0},
        {"214C from 120", 700.0f, 0.0f, 0, 0, {11, 10}, Command(k214C), 2},
        {"236B beyond 400", 1000.0f, 0.0f, 0, 0, {999, 999, 10}, Command(k236B), 3},
        {"623C from 400", 900.0f, 0.0f, 0, 0, {999, 999, 14}, Command(k623C), 3},
        {"far B after the gate", 1200.0f, 0.0f, 0, 0, {999, 999, 999, 999, 5}, Button(kButtonB), 5},
        {"under an airborne opponent: 3A", 650.0f, 100.0f, 0, 0, {9}, Button(kButtonA, 1, 1), 1},
        {"under: anti-air card 202 when level",
         1200.0f,
         40.0f,
         0,
         202,
         {999, 999, 999, 999, 1},
         Card(),
         5},
        {"under: anti-air card 202 tests the height last",
         1200.0f,
         100.0f,
         0,
         202,
         {999, 999, 999, 999, 1},
         None(),
         11},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        self = FighterView{};
        self.spirit = 1000;
        Place(500.0f, 0.0f, k.opponentX, k.opponentY);
        if (k.card != 0) GiveCard(k.card);
        // The lowest frame roll, so the spirit gate stays open and the rows test only their own
        // rules.
        FrameRoll() = 0;
        input = {};
        Neutral(k.script, k.relays);
        EXPECT_EQ(input, k.expected);
        if (k.draws > 0) {
            EXPECT_EQ(draws.log, Log(k.draws, "R1000"));
        }
        // An attack from the neutral list must not start a movement plan.
        EXPECT_EQ(State(), kStateChoose);
    }
}

TEST_F(PennocAi, TheSpiritGateStopsTheListAfterTheCloseRules) {
    Place(500.0f, 0.0f, 1200.0f, 0.0f);
    self.spirit = 500;
    // One above the spirit of 500 closes the gate and 500 itself opens it, so the roll may equal
    // the spirit.
    FrameRoll() = 501;
    // 236B, 236C, 623C, the dash-in's draw; nothing after the gate.
    Neutral();
    EXPECT_EQ(draws.log, Log(4, "R1000"));
    EXPECT_EQ(input, None());
    FrameRoll() = 500;
    Neutral();
    // The four draws made before the gate plus five from the rules behind it.
    EXPECT_EQ(draws.log, Log(9, "R1000")) << "the gate holds: the B rows and the far ones";
}

TEST_F(PennocAi, InTheAirTheShotsGoOnAndTheLastOverwritesTheStick) {
    Place(500.0f, 300.0f, 1000.0f, 100.0f);  // 500 ahead, 200 below
    self.vy = -1.0f;
    FrameRoll() = 0;
    // Aimed B (the opponent lies about 22 degrees below: level), C, 6C, 2C.
    Neutral({10, 4, 4, 24});
    // Four draws show that the list does not stop at the first shot that fires, unlike the ground
    // lists.
    EXPECT_EQ(draws.log, (Log{"R1000", "R1000", "R1000", "R1000"}));
    // Buttons pile up while the stick keeps only the last value written: B and C both end up
    // pressed, with the stick down from 2C instead of forward from 6C.
    CpuInput expected = Button(kButtonB, 0, 1);
    expected.held[kButtonC] = kPressed;
    EXPECT_EQ(input, expected);

    // Within reach of the air 2A while falling onto a lower opponent.
    Place(500.0f, 300.0f, 650.0f, 120.0f);
    // Clears B and C from the run above, which would otherwise stay in the input. The opponent is
    // now 150 ahead and 180 below.
    input = {};
    Neutral({74});
    EXPECT_EQ(input, Button(kButtonA, 0, 1));
}

TEST_F(PennocAi, TheNeutralListsRestWhileTheOpponentIsDownOrBehind) {
    for (std::int16_t action : {96, 139}) {
        opponent.action = action;
        // Back to no roll, so the second action draws its idle roll anew.
        IdleRoll() = 0;
        Neutral({42});
        EXPECT_EQ(draws.log, Log{"R100"}) << "only the idle roll";
        EXPECT_EQ(IdleRoll(), 42);
    }
    // The opponent is up again, so the lists now rest only because the fighter faces away.
    opponent.action = 0;
    self.facing = -1;
    Neutral();
    EXPECT_EQ(draws.log, Log{});
}

TEST_F(PennocAi, ADashInFromNeutralIsCarriedOutInTheSameCall) {
    Place(500.0f, 0.0f, 700.0f, 0.0f);
    // A wait is still running. The dash-in does not sit it out but replaces it with its own timer.
    Timer() = 50;
    // Frame roll; the idle roll (cleared while standing); 214B, 214C; the dash-in's draw and
    // its timer.
    Call({500, 1, 999, 999, 74, 3});
    EXPECT_EQ(draws.log, (Log{"R1000", "R100", "R1000", "R1000", "R1000", "R20"}));
    EXPECT_EQ(State(), kStateDashIn);
    // The last scripted draw, 3, on top of a base of 10.
    EXPECT_EQ(Timer(), 13);
    EXPECT_EQ(input.movement, kMoveDashRight);
    EXPECT_EQ(input.stickX, 1);
}

TEST_F(PennocAi, PlanTablesChooseByBandAndWall) {
    struct Case {
        const char* name;
        float x;
        float opponentX;
        float y;
        float opponentY;
        std::uint32_t roll;
        std::int16_t plan;
        Log log;
    };
    // The first two rows share the distance of 100 and the roll of 80. At x 500 there is room to
    // dash back; at x 200 the wall rules that out and a short wait is drawn instead. The pair at
    // 649 and 650 fixes the edge between two distance bands. The forward jump logs no second draw,
    // as it takes no timer.
    const Case cases[] = {
        {"near: dash left with room",
         500.0f,
         600.0f,
         0.0f,
         0.0f,
         80,
         kStateDashBack,
         {"R100", "R30"}},
        {"near cornered: no row, a wait",
         200.0f,
         300.0f,
         0.0f,
         0.0f,
         80,
         kStateChoose,
         {"R100", "R10"}},
        {"near cornered: jump forward",
         200.0f,
         300.0f,
         0.0f,
         0.0f,
         42,
         kStateJumpForward,
         {"R100"}},
        {"649: walk on", 200.0f, 849.0f, 0.0f, 0.0f, 45, kStateWalkRight, {"R100", "R30"}},
        {"650: forward dash", 200.0f, 850.0f, 0.0f, 0.0f, 45, kStateDashForward, {"R100", "R30"}},
        {"facing left, dash right is back",
         800.0f,
         300.0f,
         0.0f,
         0.0f,
         60,
         kStateDashBack,
         {"R100", "R30"}},
        {"airborne near: no row waits 60",
         500.0f,
         600.0f,
         100.0f,
         0.0f,
         99,
         kStateChoose,
         {"R100", "R60"}},
        {"both airborne, higher opponent: fly up",
         500.0f,
         600.0f,
         100.0f,
         500.0f,
         7,
         kStateFlyUp,
         {"R100", "R30"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Place(k.x, k.y, k.opponentX, k.opponentY);
        State() = kStateChoose;
        // With no wait left, the step chooses a plan in this very call.
        Timer() = 0;
        input = {};
        // Only the choosing roll is scripted. The second draw sets a length, which these rows
        // check by its range in the log and not by value.
        Run(RunPlanStep, {k.roll});
        EXPECT_EQ(State(), k.plan);
        // The roll that chose the plan stays in Step, also when no row matched and the state
        // remains at choosing.
        EXPECT_EQ(Step(), static_cast<std::int16_t>(k.roll));
        EXPECT_EQ(draws.log, k.log);
        EXPECT_EQ(input, None()) << "a chosen plan writes from the next call on";
    }
}

TEST_F(PennocAi, ADashPlanWhoseDashHasNotStartedSendsTheCommandOnceAndEnds) {
    State() = kStateDashForward;
    Timer() = 20;
    // The fighter is not in the dash action yet, so the plan writes the command and gives up its
    // state in the same call. Nothing is drawn, and the 20 frames left carry over unchanged.
    Run(RunPlanStep);
    EXPECT_EQ(input.movement, kMoveDashRight);
    EXPECT_EQ(State(), kStateChoose);
    EXPECT_EQ(Timer(), 20) << "the timer becomes a wait";
    EXPECT_EQ(draws.log, Log{});

    // Dashing until the timer runs out: the pause always follows.
    self.action = kActionDash;
    State() = kStateDashForward;
    Timer() = 0;
    // 99 is the highest value a draw out of 100 can give, and the pause is still drawn. The second
    // value, 33, becomes the timer as it is.
    Run(RunPlanStep, {99, 33});
    EXPECT_EQ(draws.log, (Log{"R100", "R60"}));
    EXPECT_EQ(Timer(), 33);
}

}  // namespace pennoc_ai_test_local
}  // namespace
