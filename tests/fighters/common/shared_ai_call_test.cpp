// Whole calls of both programs: the start of every call, the order of the parts and of their
// draws, and the edge cases of a knocked-out opponent and a hit reaction.
#include "fighters/common/shared_ai_fixture.h"

namespace {
namespace shared_ai_call_test_local {

using namespace shared_ai;
using namespace shared_ai::expect;

class SharedAiCall : public SharedAiTest {
  protected:
    void CallBoth(int program, std::initializer_list<std::uint32_t> script = {}) {
        program == 1 ? Call1(script) : Call2(script);
    }
};

TEST_F(SharedAiCall, AKnockedOutOpponentLeavesOnlyTheClearedInputAndTheFrameRoll) {
    for (int program : {1, 2}) {
        SCOPED_TRACE(program);
        opponent.hp = 0;
        input.stickX = -1;
        input.stickY = 1;
        input.held = {2, 2, 2, 2, 2, 2};
        input.commands = k236B;
        input.movement = kMoveDashLeft;
        State() = kStateWalkLeft;
        Timer() = 7;
        self.action = 300;
        self.hitResult = 1;
        CallBoth(program, {321});
        EXPECT_EQ(input, (CpuInput{.stickX = -1, .stickY = 1}));
        EXPECT_EQ(Timer(), 6);
        EXPECT_EQ(State(), kStateWalkLeft);
        EXPECT_EQ(FrameRoll(), 321);
        EXPECT_EQ(draws.log, Log{"R1000"});
    }
}

TEST_F(SharedAiCall, AHitReactionResetsTheWordsAndSometimesTapsAForARecovery) {
    for (int program : {1, 2}) {
        for (std::uint32_t word : {110u, 111u}) {
            SCOPED_TRACE(word);
            self.action = 60;
            opponent.hp = 0;
            input.stickX = 5;
            State() = 9;
            Timer() = 9;
            Step() = 7;
            Roll() = 4;
            IdleRoll() = 3;
            const bool taps = word % 100 <= 10;
            CallBoth(program, taps ? std::initializer_list<std::uint32_t>{word, 2, 500}
                                   : std::initializer_list<std::uint32_t>{word, 500});
            EXPECT_EQ(draws.log, taps ? (Log{"U", "R3", "R1000"}) : (Log{"U", "R1000"}));
            for (std::int16_t w : {State(), Timer(), Step(), Roll(), IdleRoll()}) EXPECT_EQ(w, 0);
            EXPECT_EQ(input.held[kButtonA], taps ? 1 : 0);
            EXPECT_EQ(input.stickX, taps ? 1 : 5);
            EXPECT_EQ(FrameRoll(), 500);
        }
    }
}

TEST_F(SharedAiCall, OutsideItsOwnMovesTheRollsAreClearedAndTheTimerStopsAtItsLowest) {
    for (int program : {1, 2}) {
        opponent.hp = 0;
        self.action = 199;
        Roll() = 40;
        IdleRoll() = 12;
        Timer() = -32768;
        CallBoth(program);
        EXPECT_EQ(Roll(), 0);
        EXPECT_EQ(IdleRoll(), 0);
        EXPECT_EQ(Timer(), -32768);
        self.action = 200;
        Roll() = 40;
        IdleRoll() = 12;
        CallBoth(program);
        EXPECT_EQ(Roll(), 40);
        EXPECT_EQ(IdleRoll(), 12);
    }
}

// The first program in 302 at its first contact, with no plan and no wait, both grounded
// 400 apart: the frame roll, the follow-up roll (30-50: C), the idle roll, the reaction
// list's draws as far as each option gets, then the plan roll and its timer. The dash the
// planner chose writes nothing before the next call.
TEST_F(SharedAiCall, FirstProgramDrawsInThePartsOrder) {
    Place(500.0f, 0.0f, 900.0f, 0.0f);
    self.action = 302;
    self.hitResult = 1;
    IdleRoll() = 0;
    Timer() = 1;
    Call1({500, 40, 7, 999, 999, 999, 999, 999, 999, 999, 60, 7});
    EXPECT_EQ(draws.log, (Log{"R1000", "R100", "R100", "R1000", "R1000", "R1000", "R1000", "R1000",
                              "R1000", "R1000", "R100", "R30"}));
    EXPECT_EQ(input, Button(kButtonC));
    EXPECT_EQ(Roll(), 40);
    EXPECT_EQ(IdleRoll(), 7);
    EXPECT_EQ(Step(), 60);
    EXPECT_EQ(State(), kStateDashForward);
    EXPECT_EQ(Timer(), 7);
}

// The second program in 305 before contact, its neutral list under an airborne opponent
// 300 away, then the planner.
TEST_F(SharedAiCall, SecondProgramDrawsInThePartsOrder) {
    Place(500.0f, 0.0f, 800.0f, 150.0f);
    self.action = 305;
    self.hitResult = 0;
    Timer() = 0;
    Call2({500, 999, 999, 999, 85, 5});
    // Frame roll; no follow-up roll before contact; no card; 421B out of reach; 421C's draw;
    // the dash-in's draw; the spirit gate holds (500); the level B's draw (2C is out of
    // reach); the plan roll and walk back's timer.
    EXPECT_EQ(draws.log, (Log{"R1000", "R1000", "R1000", "R1000", "R100", "R40"}));
    EXPECT_EQ(State(), kStateWalkLeft);
    EXPECT_EQ(Timer(), 15);
    EXPECT_EQ(input, None());
}

TEST_F(SharedAiCall, ADashInFromTheReactionsRunsInTheSameCall) {
    for (int program : {1, 2}) {
        Place(500.0f, 0.0f, 700.0f, 0.0f);
        self.action = 0;
        State() = kStateChoose;
        Timer() = 50;
        input = {};
        // Frame roll, idle roll (cleared while standing), the dash-in's draw and its timer.
        CallBoth(program, {0, 1, 0, 0});
        EXPECT_EQ(draws.log, (Log{"R1000", "R100", "R1000", "R20"}));
        EXPECT_EQ(State(), kStateDashIn);
        EXPECT_EQ(Timer(), 10);
        EXPECT_EQ(input.movement, kMoveDashRight);
        EXPECT_EQ(input.stickX, 1);
        EXPECT_EQ(input.held[kButtonA], 0) << "not yet dashing";
    }
}

TEST_F(SharedAiCall, TheDashInUndoesTheDashFollowUpsPressesAndKeepsOnlyItsOwnA) {
    for (int program : {1, 2}) {
        for (float opponentX : {780.0f, 700.0f}) {
            SCOPED_TRACE(opponentX);
            Place(500.0f, 0.0f, opponentX, 0.0f);
            self.action = kActionDash;
            State() = kStateDashIn;
            Timer() = 9;
            Roll() = 100;
            input = {};
            // The frame roll, then the dash follow-up's B (after A's failed draw at 200).
            CallBoth(program, opponentX > 750.0f
                                  ? std::initializer_list<std::uint32_t>{500, 0}
                                  : std::initializer_list<std::uint32_t>{500, 99, 0});
            EXPECT_EQ(draws.Left(), 0u) << "the follow-up reached its B";
            EXPECT_EQ(input.held[kButtonB], 0);
            EXPECT_EQ(input.held[kButtonA], opponentX < 750.0f ? kPressed : 0)
                << "the dash-in's own A below 220";
            EXPECT_EQ(input.movement, kMoveDashRight);
            EXPECT_EQ(State(), kStateDashIn);
        }
    }
}

TEST_F(SharedAiCall, NotFacingTheOpponentSkipsTheReactionsButNotTheFollowUpsAndThePlanner) {
    for (int program : {1, 2}) {
        Place(500.0f, 0.0f, 600.0f, 0.0f);
        self.facing = -1;
        self.action = 320;
        self.hitResult = 1;
        Roll() = 10;
        Timer() = 0;
        input = {};
        CallBoth(program, {0, 95});
        EXPECT_EQ(input, Button(kButtonA)) << "the follow-up";
        EXPECT_EQ(draws.log, (Log{"R1000", "R100", "R10"})) << "frame roll, plan roll, wait";
        EXPECT_EQ(Step(), 95);
    }
}

}  // namespace shared_ai_call_test_local
}  // namespace
