// The CPU machinery of the fighter kit, on a fighter without a module: presses, the rule
// matcher, the plan executor and the plan tables.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "battle/character/test_fighter.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/cpu_plan_table.h"
#include "battle/fighter_kit/cpu_plans.h"
#include "battle/fighter_kit/cpu_reactions.h"
#include "engine/core/random.h"
#include "support/fake_front_end.h"

namespace {

using namespace fighter_kit;

// Two grounded fighters, each the other's opponent, 200 apart with the CPU facing right. Several
// tests count on that distance without setting it themselves.
class CpuKitTest : public testing::Test {
  protected:
    CpuKitTest() {
        PlayerSettings two;
        two.side = 1;
        cpu_ = std::make_unique<TestFighter>(PlayerSettings{}, &pattern_);
        other_ = std::make_unique<TestFighter>(two, &pattern_);
        for (TestFighter* f : {cpu_.get(), other_.get()}) f->ResetForRound();
        cpu_->SetOpponent(other_.get());
        other_->SetOpponent(cpu_.get());
        Place(500.0f, 700.0f);
        cpu_->spirit = 1000;
        // Seeded last, so whatever the setup above may have drawn does not shift the numbers a
        // test sees.
        SeedRandom(5);
    }
    // Grounded fighters; the CPU faces the other.
    void Place(float cpuX, float otherX) {
        cpu_->x = cpuX;
        other_->x = otherX;
        cpu_->y = other_->y = 0.0f;
        // Equal positions count as facing right, so the facing is never 0. The other fighter's
        // facing is left as it was.
        cpu_->facing = static_cast<std::int8_t>(otherX >= cpuX ? 1 : -1);
    }
    // Presses are written onto the fighter and would still be there for the next check. The plan,
    // timer and roll words are not touched, so a roll set before this call survives it.
    void ClearInput() {
        cpu_->stickX = cpu_->stickY = 0;
        for (std::int32_t& held : cpu_->heldCounts) held = 0;
        cpu_->commandFlags = 0;
        cpu_->movementFlags = 0;
    }

    FakeFrontEnd frontEnd_;
    // Both fighters are given this pattern's address, so it is declared before them: it is built
    // first and destroyed last.
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> cpu_;
    std::unique_ptr<TestFighter> other_;
};

// A Press writes a held count of 2, which Tapped takes for a tap, while a Hold writes 1, which it
// does not.
TEST_F(CpuKitTest, PressesWriteTheStickAlongTheFacing) {
    struct Case {
        CpuPress press;
        std::int32_t stickX, stickY;
        int button;
        std::int32_t count;
    };
    // Facing left: forward is stick x -1.
    const Case cases[] = {
        {PressNeutral(kButtonB), 0, 0, kButtonB, 2},
        {PressForward(kButtonA), -1, 0, kButtonA, 2},
        {PressDown(kButtonC), 0, 1, kButtonC, 2},
        {PressDownForward(kButtonA), -1, 1, kButtonA, 2},
        {HoldForward(kButtonA), -1, 0, kButtonA, 1},
        {HoldDown(kButtonA), 0, 1, kButtonA, 1},
        {PressCard(), 0, 0, kButtonCard, 2},
    };
    // The opponent at 500 is left of the CPU at 700, so the facing is -1 and forward must come out
    // as stick x -1.
    Place(700.0f, 500.0f);
    for (const Case& k : cases) {
        ClearInput();
        CpuFrame c(*cpu_);
        c.Apply(k.press);
        EXPECT_EQ(cpu_->stickX, k.stickX);
        EXPECT_EQ(cpu_->stickY, k.stickY);
        EXPECT_EQ(cpu_->heldCounts[k.button], k.count);
    }
    ClearInput();
    CpuFrame c(*cpu_);
    // A command press goes out through the command flags alone. The button is part of the flag, so
    // its held count stays 0.
    c.Apply(PressCommand(Motion::k421, kButtonC));
    EXPECT_EQ(cpu_->commandFlags, CommandFlag(Motion::k421, 3));
    EXPECT_EQ(cpu_->heldCounts[kButtonC], 0);

    // A movement press writes its flags as they are (a dash left stays left) and no button.
    ClearInput();
    c.Apply(PressMovement(kMoveDashLeft));
    EXPECT_EQ(cpu_->movementFlags, kMoveDashLeft);
    EXPECT_EQ(cpu_->stickX, 0);
    EXPECT_EQ(cpu_->heldCounts[kButtonA], 0);
}

TEST_F(CpuKitTest, AimedPressPointsDownOnlyAtAnOpponentBelowTheAngle) {
    cpu_->y = 300.0f;  // the opponent lies about 56 degrees below
    // The opponent is 200 across and 300 down, and atan(300 / 200) is about 56 degrees. At -56 it
    // lies below the limit of -29, so the stick goes down, but not below -80, so there it stays
    // level.
    for (const auto& [angle, down] : {std::pair{-29, 1}, std::pair{-80, 0}}) {
        ClearInput();
        CpuFrame c(*cpu_);
        c.Apply(PressAimed(kButtonB, static_cast<std::int16_t>(angle)));
        EXPECT_EQ(cpu_->stickY, down) << angle;
    }
}

TEST_F(CpuKitTest, StartOfFrameClearsTheWordsOfAFighterBeingHit) {
    cpu_->action = 60;
    // The words start at 7 so that one the frame fails to clear shows up in the checks for 0.
    for (std::int16_t& word : cpu_->storyAiVars) word = 7;
    cpu_->heldCounts[kButtonB] = 5;
    CpuFrame c(*cpu_);
    EXPECT_TRUE(StartCpuFrame(c, {0, 200}));
    EXPECT_EQ(c.plan(), kCpuPlanNone);
    EXPECT_EQ(c.timer(), 0);
    EXPECT_EQ(c.roll(), 0);
    EXPECT_EQ(c.spareRoll(), 0);
    EXPECT_EQ(c.planRoll(), 0);
    EXPECT_EQ(cpu_->heldCounts[kButtonB], 0);
    // With every recovery chance taken, the hit CPU holds A.
    EXPECT_TRUE(StartCpuFrame(c, {100, 200}));
    EXPECT_EQ(cpu_->heldCounts[kButtonA], 1);

    // Not hit: the idle and follow-up rolls last through the fighter's own actions only.
    for (const std::int16_t action : {std::int16_t{300}, std::int16_t{0}}) {
        cpu_->action = action;
        c.spareRoll() = 9;
        c.roll() = 4;
        EXPECT_TRUE(StartCpuFrame(c, {0, 200}));
        EXPECT_EQ(c.spareRoll(), action >= 200 ? 9 : 0) << action;
        EXPECT_EQ(c.roll(), action >= 200 ? 4 : 0) << action;
    }

    cpu_->action = 0;
    // One step below the lowest 16-bit value would wrap to 32767 and turn a finished timer into a
    // very long one.
    c.timer() = INT16_MIN;
    other_->hp = 0;
    EXPECT_FALSE(StartCpuFrame(c, {0, 200}));
    EXPECT_EQ(c.timer(), INT16_MIN);  // held, not wrapped round
}

// The roll ranges overlap, so the order of the rules decides: a roll of 20 fits all three, a roll
// of 50 only the last. The conditions in braces must hold as well.
constexpr CpuRule kFollowUps[] = {
    {0, 40, PressNeutral(kButtonA), {.spirit = 500}},
    {0, 40, PressNeutral(kButtonB), {.contact = CpuContact::kHit, .dxBelow = 300}},
    {0, 99, PressCard(), {.cards = {200, 201}}},
};
constexpr CpuReactions kFollowUpTable[] = {{300, 302, kFollowUps}};

TEST_F(CpuKitTest, TheFirstRuleThatHoldsPresses) {
    cpu_->action = 301;
    // A staggered hit meets the second rule's kHit condition, and the 200 between the fighters is
    // under its limit of 300.
    cpu_->hitResult = kHitStaggered;
    CpuFrame c(*cpu_);
    c.roll() = 20;  // already drawn: kept
    c.s = 400;      // too little spirit for the first rule
    ASSERT_TRUE(RunReactionRules(c, kFollowUpTable));
    EXPECT_EQ(cpu_->heldCounts[kButtonB], 2);
    EXPECT_EQ(c.roll(), 20);

    ClearInput();
    c.roll() = 50;  // out of the first two ranges: the card rule, but no card in hand
    cpu_->hand.clear();
    RunReactionRules(c, kFollowUpTable);
    EXPECT_EQ(cpu_->heldCounts[kButtonCard], 0);
    // Card 201 is one of the two the rule names, so the same roll of 50 that pressed nothing with
    // an empty hand now presses the card button.
    cpu_->hand.push_back({201, 1, {}});
    RunReactionRules(c, kFollowUpTable);
    EXPECT_EQ(cpu_->heldCounts[kButtonCard], 2);

    // The table covers actions 300 to 302 with both ends included, so 303 is the first one past it
    // and no rule is tried.
    cpu_->action = 303;
    EXPECT_FALSE(RunReactionRules(c, kFollowUpTable));
}

TEST_F(CpuKitTest, HeightConditionsReadWhereTheOpponentIs) {
    struct Case {
        float cpuY;
        float otherY;
        CpuWhen when;
        bool holds;
    };
    // The limits are strict on both sides: a height difference of 101 is above 100 but 100 is not,
    // and an opponent at 49 is below 50 but one at 50 is not.
    const Case cases[] = {
        {100.0f, 0.0f, {.opponentLower = true}, true},
        {0.0f, 100.0f, {.opponentLower = true}, false},
        {0.0f, 0.0f, {.opponentLower = true}, false},
        {0.0f, 101.0f, {.dyAbove = 100}, true},
        {0.0f, 0.0f, {.dxAbove = 199}, true},  // 200 apart
        {0.0f, 0.0f, {.dxAbove = 200}, false},
        {0.0f, 100.0f, {.dyAbove = 100}, false},
        {200.0f, 49.0f, {.opponentYBelow = 50}, true},
        {200.0f, 50.0f, {.opponentYBelow = 50}, false},
    };
    for (const Case& k : cases) {
        cpu_->y = k.cpuY;
        other_->y = k.otherY;
        // Each case gets a new frame, made after the heights are set, so nothing from the previous
        // case is carried along.
        CpuFrame c(*cpu_);
        EXPECT_EQ(CpuWhenHolds(c, k.when), k.holds) << k.cpuY << " over " << k.otherY;
    }
}

// Gives each draw's n back, so a test sees which draws the kit made through it.
class EchoDraws final : public CpuDraws {
  public:
    // A real draw stays below n, so a result equal to n can only have come through this source.
    std::uint32_t Int(std::uint32_t n) override { return n; }
    std::uint32_t Word() override { return 7; }
};

TEST_F(CpuKitTest, AFrameDrawsThroughItsSourceAndLeavesTheMatchGeneratorAlone) {
    EchoDraws echo;
    cpu_->action = 60;
    CpuFrame c(*cpu_, echo);
    const std::uint32_t before = GetMersenneTwister().Next();
    // Reading the first number used it up, so the generator is seeded again. If the frame drew
    // from it, the Next() at the end would return a later number.
    SeedRandom(5);
    ASSERT_TRUE(StartCpuFrame(c, {100, 200}));
    // 3 - 1 = 2, a stick value that real draws of 0 to 2 cannot give.
    EXPECT_EQ(cpu_->stickX, 2) << "the recovery's random(3) - 1 from the source";
    EXPECT_EQ(c.spiritDraw(), 1000);
    EXPECT_EQ(GetMersenneTwister().Next(), before) << "nothing drawn from the match generator";
}

TEST_F(CpuKitTest, ContactRollIsDrawnOnceAndNotForAClash) {
    CpuFrame c(*cpu_);
    cpu_->hitResult = kHitClashed;
    UpdateContactRoll(c);
    EXPECT_EQ(c.roll(), 0);
    SeedRandom(9);
    const std::int16_t expected = static_cast<std::int16_t>(RandomInt(100));
    // The same seed again makes the kit's draw the number just computed.
    SeedRandom(9);
    cpu_->hitResult = kHitGuarded;
    UpdateContactRoll(c);
    EXPECT_EQ(c.roll(), expected);
    // The generator is not seeded again here, so a second draw would take its next number instead
    // of keeping the roll.
    UpdateContactRoll(c);
    EXPECT_EQ(c.roll(), expected);
    cpu_->hitResult = kHitNone;
    UpdateContactRoll(c);
    EXPECT_EQ(c.roll(), 0);

    // A wider roll for the actions whose tables reach past 100.
    EchoDraws echo;
    CpuFrame wide(*cpu_, echo);
    cpu_->hitResult = kHitStaggered;
    UpdateContactRoll(wide, 200);
    EXPECT_EQ(wide.roll(), 200);
}

constexpr std::int16_t kWalkRight = 1, kWalkLeft = 2, kDashForward = 9, kDashBack = 10;
// The rows accept rolls from 0 to 99, so the choice does not hang on the seed. In the far band the
// dash comes before the wait row, which is left over when the wall condition fails.
constexpr CpuPlanRow kGroundRows[] = {
    MoveRow(kCpuNear, 0, 99, CpuMove::kWalkBack, 1, 5),
    JumpRow(kCpuMid, 0, 99, 4),
    MoveRow(kCpuFar, 0, 99, CpuMove::kDashRight, 1, 0, {.wall = CpuWall::kNotBack}),
    WaitRow(kCpuFar, 1),
    WaitRow(kCpuVeryFar, 1),
};
// The same rows stand in all four places, so which of them is used makes no difference. The bands
// include their upper ends: 90 is near and 91 mid, 519 is far and 520 very far.
constexpr CpuPlanTables kTables = {
    kGroundRows, kGroundRows, kGroundRows, kGroundRows,  {90, 240, 519}, 240.0f,
    1040.0f,     kWalkRight,  kWalkLeft,   kDashForward, kDashBack,
};

TEST_F(CpuKitTest, PlanRowsByBandFacingAndWall) {
    struct Case {
        float cpuX, otherX;
        bool chosen;
        std::int16_t plan;
        std::int16_t timer;
    };
    // The sixth case stands at x 200, short of the wall line at 240, with its back to that side.
    // The dash is refused, and a wait leaves the plan empty.
    const Case cases[] = {
        {500.0f, 590.0f, true, kWalkLeft, 5},      // near, facing right: back is left
        {700.0f, 610.0f, true, kWalkRight, 5},     // near, facing left
        {500.0f, 591.0f, true, 4, 0},              // mid: a jump keeps the timer
        {500.0f, 1019.0f, true, kDashForward, 0},  // far
        {700.0f, 181.0f, true, kDashBack, 0},      // far facing left: right is back
        {200.0f, 719.0f, false, kCpuPlanNone, 0},  // back to the wall: the wait row
        {500.0f, 1020.0f, false, kCpuPlanNone, 0},
    };
    for (const Case& k : cases) {
        Place(k.cpuX, k.otherX);
        CpuFrame c(*cpu_);
        // The cases share one fighter, so the plan and timer of the previous case must be wiped: a
        // timer still running would stop the choice.
        c.timer() = 0;
        c.plan() = kCpuPlanNone;
        EXPECT_EQ(ChoosePlanFromTables(c, kTables), k.chosen) << k.cpuX << " " << k.otherX;
        EXPECT_EQ(c.plan(), k.plan) << k.cpuX << " " << k.otherX;
        EXPECT_EQ(c.timer(), k.timer) << k.cpuX << " " << k.otherX;
    }
    CpuFrame c(*cpu_);
    c.timer() = 3;  // a pause runs: no roll, no plan
    EXPECT_FALSE(ChoosePlanFromTables(c, kTables));
}

// Counts the chooser's calls. It outlives a single test, so the test sets it to 0 before use.
int choices = 0;
bool ChooseWalk(CpuFrame& c) {
    ++choices;
    c.plan() = kWalkRight;
    c.timer() = 2;
    return true;
}
CpuPlanEnd StopAtOnce(CpuFrame&) {
    return CpuPlanEnd::kStop;
}
// Each entry ties a plan's word to the function that writes its input, the check that ends it and
// its pause chance.
constexpr CpuPlanEntry kPlans[] = {
    {kWalkRight, PlanWalkRight, WhileTimerRuns, -1},
    {kDashForward, PlanDashForward, StopAtOnce, 100},
};

TEST_F(CpuKitTest, PlanStepWritesFromTheChosenFrameUntilItsEnd) {
    choices = 0;
    CpuFrame c(*cpu_);
    c.plan() = kCpuPlanNone;
    c.timer() = 0;
    RunPlanStep(c, kPlans, ChooseWalk);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(cpu_->stickX, 1);  // written on the frame it was chosen

    ClearInput();
    RunPlanStep(c, kPlans, ChooseWalk);  // timer 2: runs
    EXPECT_EQ(cpu_->stickX, 1);
    ClearInput();
    // StartCpuFrame is not called in this test, so the timer is brought to its end by hand.
    c.timer() = 0;
    RunPlanStep(c, kPlans, ChooseWalk);  // pause chance -1: ends with no pause
    EXPECT_EQ(cpu_->stickX, 0);
    EXPECT_EQ(c.plan(), kCpuPlanNone);
    EXPECT_EQ(c.timer(), 0);
    // The step that ends a plan does not choose the next one as well, so the count is still 1.
    EXPECT_EQ(choices, 1);

    c.plan() = kDashForward;
    // The end check comes before the input is written, so a plan that stops at once leaves no
    // movement flag behind.
    RunPlanStep(c, kPlans, ChooseWalk);
    EXPECT_EQ(c.plan(), kCpuPlanNone);
    EXPECT_EQ(cpu_->movementFlags, 0u);

    c.plan() = 55;  // a word no plan knows
    // An unknown word is dropped without asking the chooser in the same step, so a stray value
    // cannot leave the CPU stuck.
    RunPlanStep(c, kPlans, ChooseWalk);
    EXPECT_EQ(c.plan(), kCpuPlanNone);
    EXPECT_EQ(choices, 1);
}

}  // namespace
