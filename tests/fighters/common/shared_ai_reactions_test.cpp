// The reaction lists of the first program and the neutral lists of the second: by who is
// airborne, which option fires for a script of draws, and which draws each option makes
// (a draw only once the tests written before it held).
#include "fighters/common/shared_ai_fixture.h"

namespace {
namespace shared_ai_reactions_test_local {

using namespace shared_ai;
using namespace shared_ai::expect;

struct Case {
    const char* name;
    float x;
    float y;
    float opponentX;
    float opponentY;
    std::initializer_list<std::uint32_t> script;
    CpuInput expected;
    Log log;
    // Some options ask for a minimum and others for a maximum: 214B fires with 400, while the
    // second program's close 421B fires at 800 but not at 801.
    std::int32_t spirit = 1000;
    std::uint16_t card = 0;
    // Speed can widen a reach. At 200 apart the first program's air A draws when this is 1 but not
    // when it is 0; a negative vy does the same for the second program's 2A.
    float vx = 0.0f;
    float vy = 0.0f;
    // Compared with the spirit to open or close the later part of a list. 300 spirit under a frame
    // roll of 301 closes it; the default of 0 leaves it open for the row with 399.
    std::int16_t frameRoll = 0;
};

// For lists that go on after a shot has fired, so two buttons are down in the same call. The stick
// is shared, so a later option overrides it, as when 6C follows a level B.
CpuInput Both(int first, int second, std::int32_t x, std::int32_t y) {
    CpuInput in = Button(first, x, y);
    in.held[second] = kPressed;
    return in;
}

const Log kR1 = {"R1000"};
const Log kR2 = {"R1000", "R1000"};
const Log kR3 = {"R1000", "R1000", "R1000"};

class SharedAiReactions : public SharedAiTest {
  protected:
    // Runs one list once and checks input and draws together, because an option that moves within
    // the list can press the right button and still use up another number of draws.
    template <typename Part>
    void Check(const Case& k, Part&& part) {
        SCOPED_TRACE(k.name);
        self = FighterView{};
        Place(k.x, k.y, k.opponentX, k.opponentY);
        self.spirit = k.spirit;
        self.vx = k.vx;
        self.vy = k.vy;
        if (k.card != 0) GiveCard(k.card);
        // A dash-in row leaves its plan in the state, so the next row has to start from no plan
        // again.
        State() = 0;
        FrameRoll() = k.frameRoll;
        input = {};
        Run(part, k.script);
        EXPECT_EQ(input, k.expected);
        EXPECT_EQ(draws.log, k.log);
        // With the log this pins the script down from both sides: the log shows what was asked
        // for, this that no value was left for an option which should have drawn.
        EXPECT_EQ(draws.Left(), 0u) << "the script was not used up";
    }
};

const SharedAi1Steps kNoSteps;
// Binds the empty steps, which gives the first program's list the same signature as the second
// program's and lets one loop run both.
void Reactions1(CpuFrame& c) {
    RunReactions1(c, kNoSteps);
}

// Each script walks down the list until an option fires: 69 presses A, while 70 fails and leaves
// the next 69 to 2A. With card 205 in hand, the draw of 2 that would play 202 is spent without
// effect, and the 4 after it plays the card. Testing the hand before drawing would shift each
// later value.
TEST_F(SharedAiReactions, FirstProgramBothGrounded) {
    const Case cases[] = {
        {"close A", 500, 0, 580, 0, {69}, Button(kButtonA), kR1},
        {"close 2A on the second draw", 500, 0, 580, 0, {70, 69}, Button(kButtonA, 0, 1), kR2},
        {"close, nothing fires", 500, 0, 580, 0, {70, 70, 75}, None(), kR3},
        {"card 202 from afar", 500, 0, 900, 0, {75, 2}, Card(), kR2, 1000, 202},
        {"a card check draws before it looks at the card",
         500,
         0,
         900,
         0,
         {75, 2, 4},
         Card(),
         kR3,
         1000,
         205},
        {"A from 150", 500, 0, 650, 0, {75, 49}, Button(kButtonA), kR2},
        {"3A from 150 on the second draw",
         500,
         0,
         650,
         0,
         {75, 50, 50},
         Button(kButtonA, 1, 1),
         kR3},
        {"214B from 400 with 400 spirit", 500, 0, 900, 0, {75, 5}, Command(k214B), kR2, 400},
        {"2B under the spirit gate",
         500,
         0,
         1200,
         0,
         {75, 15, 5},
         Button(kButtonB, 0, 1),
         kR3,
         399},
        {"the closed spirit gate ends the list",
         300,
         0,
         1000,
         0,
         {75, 15},
         None(),
         kR2,
         300,
         0,
         0.0f,
         0.0f,
         301},
        {"2C from 200",
         500,
         0,
         700,
         0,
         {75, 51, 16, 6, 11, 5},
         Button(kButtonC, 0, 1),
         {"R1000", "R1000", "R1000", "R1000", "R1000", "R1000"}},
        {"6C from 300 when neither C fired",
         500,
         0,
         800,
         0,
         {75, 16, 6, 11, 6, 5},
         Button(kButtonC, 1, 0),
         {"R1000", "R1000", "R1000", "R1000", "R1000", "R1000"}},
    };
    for (const Case& k : cases) Check(k, Reactions1);
}

// An option out of reach takes no value from the script. Air A at 100 apart uses the third value,
// 49, but at 200 apart without speed the list stops after two draws. The aimed shots do not end
// their list, so 49 and 19 fire both B and C.
TEST_F(SharedAiReactions, FirstProgramWithOneOrBothAirborne) {
    const Case cases[] = {
        // Grounded under an airborne opponent.
        {"214C anti-air", 500, 0, 800, 200, {2}, Command(k214C), kR1},
        {"C under the spirit gate", 500, 0, 800, 100, {3, 75, 9}, Button(kButtonC), kR3},
        {"6B when C's draw fails",
         500,
         0,
         800,
         100,
         {3, 75, 10, 9},
         Button(kButtonB, 1, 0),
         {"R1000", "R1000", "R1000", "R1000"}},
        // Airborne over a grounded opponent.
        {"card 212", 500, 150, 800, 0, {4}, Card(), kR1, 1000, 212},
        {"214C", 500, 150, 800, 0, {5}, Command(k214C), kR1},
        {"236B at 800 spirit", 500, 150, 800, 0, {6, 7}, Command(k236B), kR2, 800},
        {"air A", 500, 50, 600, 0, {6, 8, 49}, Button(kButtonA), kR3},
        {"air A reaches twice as far moving forward",
         500,
         50,
         700,
         0,
         {6, 8, 49},
         Button(kButtonA),
         kR3,
         1000,
         0,
         1.0f},
        {"out of the air A's reach nothing draws for it", 500, 50, 700, 0, {6, 8}, None(), kR2},
        {"aimed B and C in turn",
         500,
         150,
         900,
         0,
         {6, 8, 49, 19},
         Both(kButtonB, kButtonC, 0, 0),
         {"R1000", "R1000", "R1000", "R1000"}},
        // Both airborne.
        {"6A at a higher opponent", 500, 100, 700, 150, {74}, Button(kButtonA, 1, 0), kR1},
        {"B, C and 6C in turn without a spirit gate",
         500,
         100,
         900,
         150,
         {49, 19, 19},
         Both(kButtonB, kButtonC, 1, 0),
         kR3,
         0,
         0,
         0.0f,
         0.0f,
         999},
    };
    for (const Case& k : cases) Check(k, Reactions1);
}

// The 421B draws before its upper spirit limit is tested. With 800 spirit the 9 fires it; with 801
// the same 9 is spent and the list runs through four more draws before A comes out.
TEST_F(SharedAiReactions, SecondProgramBothGrounded) {
    const Case cases[] = {
        {"close A", 500, 0, 590, 0, {74}, Button(kButtonA), kR1},
        {"close 421B", 500, 0, 590, 0, {75, 9}, Command(k421B), kR2, 800},
        {"close 421B not above 800 spirit: the far list's A",
         500,
         0,
         590,
         0,
         {75, 9, 50, 50, 50, 49},
         Button(kButtonA),
         {"R1000", "R1000", "R1000", "R1000", "R1000", "R1000"},
         801},
        {"close card 206", 500, 0, 590, 0, {75, 10, 9}, Card(), kR3, 1000, 206},
        {"dash-in from the third clause",
         500,
         0,
         720,
         0,
         {50, 0, 49, 5},
         None(),
         {"R1000", "R1000", "R1000", "R20"}},
        {"214C on the second draw",
         500,
         0,
         900,
         0,
         {50, 50, 50, 11, 10},
         Command(k214C),
         {"R1000", "R1000", "R1000", "R1000", "R1000"},
         400},
        {"6C from afar",
         300,
         0,
         900,
         0,
         {50, 50, 50, 6, 11, 6, 5},
         Button(kButtonC, 1, 0),
         {"R1000", "R1000", "R1000", "R1000", "R1000", "R1000", "R1000"}},
    };
    for (const Case& k : cases) Check(k, RunNeutral2);
}

// The 2A rows differ in the fall speed and the frame roll. Falling, the opponent 170 below is in
// reach and 74 fires; at rest nothing is drawn for it, and a frame roll of 1001 over 1000 spirit
// keeps the rest of the list quiet too.
TEST_F(SharedAiReactions, SecondProgramWithOneOrBothAirborne) {
    const Case cases[] = {
        // Grounded under an airborne opponent.
        {"card 201", 500, 0, 700, 100, {9}, Card(), kR1, 1000, 201},
        {"421C at a high opponent", 500, 0, 700, 200, {4}, Command(k421C), kR1},
        {"6B at a very high opponent",
         500,
         0,
         800,
         300,
         {5, 75, 9},
         Button(kButtonB, 1, 0),
         kR3,
         600},
        // Airborne over a grounded opponent.
        {"2N2B", 500, 200, 660, 0, {5}, Command(k2N2B), kR1, 600},
        {"falling 2A reaches lower",
         500,
         170,
         650,
         0,
         {74},
         Button(kButtonA, 0, 1),
         kR1,
         1000,
         0,
         0.0f,
         -1.0f},
        {"2A not so low when not falling",
         500,
         170,
         650,
         0,
         {},
         None(),
         {},
         1000,
         0,
         0.0f,
         0.0f,
         1001},
        {"2C at a low opponent", 500, 300, 700, 0, {50, 24}, Button(kButtonC, 0, 1), kR2},
        // Both airborne.
        {"2N2B from 50", 500, 300, 560, 100, {5}, Command(k2N2B), kR1, 600},
        {"forward A", 500, 100, 600, 150, {50, 75, 74}, Button(kButtonA, 1, 0), kR3},
        {"the last C at rest", 500, 310, 700, 10, {50, 24}, Button(kButtonC), kR2},
    };
    for (const Case& k : cases) Check(k, RunNeutral2);
}

// 74 is the highest draw that still starts the dash-in, as 75 fails in the tables above. Only then
// comes the draw from 20, and 9 gives a timer of 19. The tables do not check state or timer, so
// this test does.
TEST_F(SharedAiReactions, ADashInSetsItsPlanAndTimer) {
    Place(500.0f, 0.0f, 700.0f, 0.0f);
    Run(Reactions1, {74, 9});
    EXPECT_EQ(State(), kStateDashIn);
    EXPECT_EQ(Timer(), 19);
    EXPECT_EQ(draws.log, (Log{"R1000", "R20"}));
    EXPECT_EQ(input, None()) << "the plan step writes the dash";
}

// Turned away, the fighter draws just the idle roll. When it faces the opponent again and action
// 100 is set, the list stays silent and the stored 40 remains.
TEST_F(SharedAiReactions, NothingButTheIdleRollWhenNotFacingOrTheOpponentIsDown) {
    for (auto part : {Reactions1, RunNeutral2}) {
        IdleRoll() = 0;
        self.facing = -1;
        Run(part, {40});
        EXPECT_EQ(draws.log, Log{"R100"});
        EXPECT_EQ(IdleRoll(), 40);
        self.facing = 1;
        opponent.action = 100;
        Run(part);
        EXPECT_EQ(draws.log, Log{}) << "the idle roll is kept";
        opponent.action = 95;
        // No script is given because only the presence of draws matters here. They must still fire
        // nothing, or the empty input expected below would fail.
        Run(part);
        EXPECT_NE(draws.log, Log{}) << "95 is not down";
        opponent.action = 0;
        EXPECT_EQ(input, None());
    }
}

// Records where the extra steps run and may end the list.
class RecordingSteps : public SharedAi1Steps {
  public:
    // Takes a draw of its own, so the recorded value tells at which place in the script the step
    // ran. Returning true ends the list.
    bool AfterAntiAir(CpuFrame& c) const override {
        antiAirAt.push_back(c.draws.Int(1000));
        return ends;
    }
    bool AfterGroundCommands(CpuFrame& c) const override {
        groundAt.push_back(c.draws.Int(1000));
        return ends;
    }
    bool ends = true;
    // The steps are const, so the records have to be mutable to be written from them.
    mutable std::vector<std::uint32_t> antiAirAt;
    mutable std::vector<std::uint32_t> groundAt;
};

TEST_F(SharedAiReactions, ExtraStepsRunBetweenTheirOptionsAndMayEndTheList) {
    RecordingSteps steps;
    // Captured by reference, so a later change to what the steps return takes effect without
    // building a new wrapper.
    auto withSteps = [&steps](CpuFrame& c) { RunReactions1(c, steps); };
    // Both grounded from 700: the dash-in and the 236B draw, then the step (its own draw).
    Place(500.0f, 0.0f, 1200.0f, 0.0f);
    // The step must see 123, the third value. Seeing 75 or 16 would mean that it ran before one of
    // the two options ahead of it.
    Run(withSteps, {75, 16, 123});
    EXPECT_EQ(draws.log, kR3);
    EXPECT_EQ(steps.groundAt, std::vector<std::uint32_t>{123});
    EXPECT_EQ(input, None());
    // A step that does not end the list lets the spirit-gated shots follow.
    steps.ends = false;
    // The same script with one value more: the step still draws 123 but lets the list go on, and
    // the 5 reaches 2B.
    Run(withSteps, {75, 16, 123, 5});
    EXPECT_EQ(input, Button(kButtonB, 0, 1));
    EXPECT_EQ(draws.log.size(), 4u);
    // Under an airborne opponent: after the 214C's draw.
    steps.ends = true;
    Place(500.0f, 0.0f, 800.0f, 200.0f);
    // Clears the 2B of the run before, so that the 214C at the end is compared without a leftover
    // button.
    input = {};
    Run(withSteps, {3, 77});
    EXPECT_EQ(steps.antiAirAt, std::vector<std::uint32_t>{77});
    EXPECT_EQ(draws.log, kR2);
    // The 214C that fires ends the list before the step.
    Run(withSteps, {2});
    // Still the one entry from the run before, which shows that the step was not called once 214C
    // had fired.
    EXPECT_EQ(steps.antiAirAt.size(), 1u);
    EXPECT_EQ(input, Command(k214C));
}

}  // namespace shared_ai_reactions_test_local
}  // namespace
