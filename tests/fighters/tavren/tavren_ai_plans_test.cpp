// The CPU's plan choice tables, the plans' input and ends, and the pause rule.
#include "fighters/tavren/tavren_ai_fixture.h"

namespace {
namespace tavren_ai_plans_test_local {

using namespace cpu_input;
using tavren::ai::ChoosePlan;
using tavren::ai::CpuFrame;
using tavren::ai::PausePlan;
using tavren::ai::RunPlanStep;

constexpr int kA = 0, kD = 3;
// Stands in the range column of a row; being negative, it cannot be mistaken for a real random
// range.
constexpr std::int16_t kKeep = -999;  // the timer is left as it was

// The tests call the plan functions directly on a CpuFrame, one step at a time. Each compares the
// plan, the timer and the input left on the fighter, and counts draws to show which branches
// touched the generator.
class TavrenAiPlans : public TavrenAiFixture {
  protected:
    // Seeds the generator so that the plan roll, random(100), is `roll`; returns the draws
    // that follow it.
    PredictedDraws SeedRoll(std::uint32_t roll) {
        SeedWhere([roll](PredictedDraws& d) { return d.Int(100) == roll; });
        // This copy must be taken after the seeding. Dropping one word puts it where the game's
        // generator should stand once the plan roll is drawn, so it can foretell the timer or
        // prove that nothing more was drawn.
        PredictedDraws after;
        after.Int(100);
        return after;
    }
};

// One situation and the outcome it must give. Plan 0 means that no row matched and the band's wait
// was taken, so the range then describes the wait.
struct ChoiceCase {
    const char* name;
    float fighterX;
    float fighterY;
    float opponentX;
    float opponentY;
    std::uint32_t roll;
    std::int16_t plan;
    std::int16_t timerRange;  // timer = random(range) + add; kKeep: unchanged
    std::int16_t timerAdd = 0;
    std::int8_t facing = 0;  // 0: toward the opponent
};

// The grounded rows use distances of 60, 200, 400 and 600 for near, mid, far and very far. Rows
// that share a roll but differ in position show a condition at work: roll 80 at 60 apart dashes
// back from x 500 but only waits from x 200, with the wall behind.
TEST_F(TavrenAiPlans, TheRollPicksTheFirstMatchingRowOfItsBandOrTheBandsWait) {
    const ChoiceCase cases[] = {
        // Both on the ground.
        {"near straight jump", 500, 0, 560, 0, 5, 4, kKeep},
        {"near walk back", 500, 0, 560, 0, 60, 2, 30, 15},
        {"near dash back away from the wall", 500, 0, 560, 0, 80, 10, 30},
        {"near dash back against the wall: wait", 200, 0, 260, 0, 80, 0, 10},
        {"mid roll 18 matches no row", 500, 0, 700, 0, 18, 0, 10},
        {"mid roll 25 away from the wall", 500, 0, 700, 0, 25, 0, 10},
        {"mid roll 25 with the back to the wall", 200, 0, 400, 0, 25, 6, kKeep},
        {"far dash forward", 500, 0, 900, 0, 60, 9, 30},
        {"very far long dash", 300, 0, 900, 0, 50, 9, 30, 60},
        {"very far dash left, facing right", 300, 0, 900, 0, 85, 10, 30},
        {"very far dash left, facing left", 900, 0, 300, 0, 85, 9, 30},
        {"very far dash left at the left wall", 200, 0, 800, 0, 85, 0, 10},
        // Facing left, the walks and dashes by direction swap plans.
        {"far walk forward facing left", 900, 0, 500, 0, 45, 2, 30, 10},
        {"far dash right facing left is the back dash", 900, 0, 500, 0, 60, 10, 30},
        // Both airborne.
        {"air near: dash left", 500, 200, 560, 250, 3, 10, 30},
        {"air near within 320: only a wait", 500, 200, 560, 250, 7, 0, 60},
        {"air near, far above: flight up", 500, 200, 560, 600, 7, 12, 30, 15},
        {"air near, far below: flight down", 500, 500, 560, 100, 26, 17, 20, 5},
        {"air mid: flight down-back", 500, 200, 700, 250, 52, 18, 20, 5},
        {"air very far: wait", 300, 200, 900, 200, 50, 0, 30},
        // Airborne over a grounded opponent.
        {"over: far flight up-forward", 500, 200, 800, 0, 15, 11, 30, 30},
        {"over: far roll 30 waits", 500, 200, 800, 0, 30, 0, 10},
        {"over: very far dash", 300, 200, 900, 0, 10, 9, 30, 20},
        // Grounded under an airborne opponent: near rolls 0-24 need the height.
        {"under: near, high enough", 500, 0, 560, 150, 3, 4, kKeep},
        {"under: near, too low", 500, 0, 560, 100, 3, 0, 10},
        {"under: near 7-10 need 200", 500, 0, 560, 150, 8, 0, 10},
        {"under: near 7-10 at 200", 500, 0, 560, 200, 8, 7, kKeep},
        {"under: far dash left, short timer", 500, 0, 800, 150, 95, 10, 10},
        {"under: very far dash", 300, 0, 900, 150, 60, 9, 30, 45},
    };
    for (const ChoiceCase& c : cases) {
        Place(c.fighterX, c.fighterY, c.opponentX, c.opponentY);
        if (c.facing != 0) fighter->facing = c.facing;
        Plan() = 0;
        // A timer that is not positive lets the choice run, and no range plus add in the table can
        // give -3, so finding it again proves that the timer was not written.
        Timer() = -3;
        // Seeding comes right before the call, so that the plan roll is the first word ChoosePlan
        // draws.
        PredictedDraws after = SeedRoll(c.roll);
        CpuFrame frame(*fighter);
        const bool chosen = ChoosePlan(frame);
        // A wait returns false even though it sets the timer; only a real plan returns true.
        EXPECT_EQ(chosen, c.plan != 0) << c.name;
        EXPECT_EQ(Plan(), c.plan) << c.name;
        EXPECT_EQ(PlanRoll(), static_cast<std::int16_t>(c.roll)) << c.name;
        if (c.timerRange == kKeep) {
            EXPECT_EQ(Timer(), -3) << c.name;
            // No draw after the plan roll: such a plan does not even roll for a timer.
            EXPECT_EQ(DrawsSince(after), 0) << c.name;
        } else {
            // The timer is the very next draw. The near walk back, with range 30 and add 15, lasts
            // 15 to 44.
            const auto timer = static_cast<std::int16_t>(
                after.Int(static_cast<std::uint32_t>(c.timerRange)) + c.timerAdd);
            EXPECT_EQ(Timer(), timer) << c.name;
        }
    }
}

TEST_F(TavrenAiPlans, NoChoiceWhileTheTimerRuns) {
    // The smallest timer that still blocks; the check comes before the plan roll, so the generator
    // stays where it was.
    Timer() = 1;
    PredictedDraws before;
    CpuFrame frame(*fighter);
    EXPECT_FALSE(ChoosePlan(frame));
    EXPECT_EQ(DrawsSince(before), 0);
}

// Rolls 10 and 11 sit on either side of a chance of 10. The comparison includes the chance itself,
// so 11 rolls in 100 lead to a wait.
TEST_F(TavrenAiPlans, ThePauseRuleWaitsOnlyWhenItsRollIsAtMostTheChance) {
    for (std::uint32_t roll : {10u, 11u}) {
        Plan() = 1;
        Timer() = -2;
        PredictedDraws after = SeedRoll(roll);
        CpuFrame frame(*fighter);
        PausePlan(frame, 10);
        // The plan ends whichever way the roll falls; only the wait depends on it.
        EXPECT_EQ(Plan(), 0);
        if (roll <= 10) {
            // The wait is a second draw, 0 to 59 frames.
            EXPECT_EQ(Timer(), static_cast<std::int16_t>(after.Int(60)));
        } else {
            EXPECT_EQ(Timer(), -2);
            EXPECT_EQ(DrawsSince(after), 0);
        }
    }
}

struct PlanInputCase {
    const char* name;
    std::int16_t plan;
    std::int8_t facing;
    std::int16_t action;  // the action the plan finds running
    CpuInput expected;
};

// Plans 1, 2 and 5 name a side of the screen, so facing left does not change their stick, while
// plans such as 3, 9 and 13 are relative and mirror it. Dashes and flights are given the action
// they expect to find running, since without it they would end instead of writing.
TEST_F(TavrenAiPlans, EachPlanWritesItsInputWhileItRuns) {
    auto movement = [](MovementFlags flags, std::int32_t x = 0) {
        CpuInput in;
        in.stickX = x;
        in.movement = flags;
        return in;
    };
    // A count of 0 in Button means that only the stick is written; the flights also hold D with a
    // count of 1.
    const PlanInputCase cases[] = {
        {"walk right", 1, 1, 0, Button(kA, 1, 0, 0)},
        {"walk right facing left", 1, -1, 0, Button(kA, 1, 0, 0)},
        {"walk left", 2, 1, 0, Button(kA, -1, 0, 0)},
        {"forward jump facing left", 3, -1, 0, Button(kA, -1, -1, 0)},
        {"straight jump", 4, 1, 0, Button(kA, 0, -1, 0)},
        {"jump right facing left", 5, -1, 0, Button(kA, 1, -1, 0)},
        {"forward high jump", 6, 1, 0, movement(kMoveHighJumpForward)},
        {"straight high jump", 7, 1, 0, movement(kMoveHighJumpUp)},
        {"backward high jump", 8, 1, 0, movement(kMoveHighJumpBack)},
        {"forward dash", 9, 1, 200, movement(kMoveDashRight, 1)},
        {"forward dash facing left", 9, -1, 200, movement(kMoveDashLeft, -1)},
        {"air dash forward", 9, 1, 202, movement(kMoveDashRight, 1)},
        {"back dash", 10, 1, 201, movement(kMoveDashLeft, -1)},
        {"flight up-forward", 11, 1, 214, Button(kD, 1, -1, 1)},
        {"flight up-back facing left", 13, -1, 214, Button(kD, 1, -1, 1)},
        {"flight down", 17, 1, 214, Button(kD, 0, 1, 1)},
        {"dash-in", 100, 1, 0, movement(kMoveDashRight, 1)},
    };
    for (const PlanInputCase& c : cases) {
        Place(500.0f, 0.0f, 1000.0f, 0.0f);
        // This must follow Place, which turns the fighter toward the opponent.
        fighter->facing = c.facing;
        fighter->action = c.action;
        Plan() = c.plan;
        // Time left on the plan, so that it does not end on this step.
        Timer() = 5;
        // The comparison covers the whole input, so anything left from the previous case would
        // show up in it.
        ClearInput();
        PredictedDraws before;
        CpuFrame frame(*fighter);
        RunPlanStep(frame);
        EXPECT_EQ(Input(), c.expected) << c.name;
        EXPECT_EQ(Plan(), c.plan) << c.name << ": still running";
        EXPECT_EQ(DrawsSince(before), 0) << c.name;
    }
}

// Action 0 is neither a dash nor a flight, so the plan has nothing to carry on. The untouched
// timer and generator show that the pause rule was skipped, as that rule draws at least once.
TEST_F(TavrenAiPlans, ADashOrFlightThatDidNotStartEndsAtOnceWithoutAPause) {
    for (std::int16_t plan : {std::int16_t{9}, std::int16_t{10}, std::int16_t{15}}) {
        fighter->action = 0;
        Plan() = plan;
        Timer() = 20;
        ClearInput();
        PredictedDraws before;
        CpuFrame frame(*fighter);
        RunPlanStep(frame);
        EXPECT_EQ(Plan(), 0) << plan;
        EXPECT_EQ(Timer(), 20) << plan;
        EXPECT_EQ(Input(), None()) << plan;
        EXPECT_EQ(DrawsSince(before), 0) << plan;
    }
}

TEST_F(TavrenAiPlans, TheDashInAttacksFromTheRunInReach) {
    Place(500.0f, 0.0f, 700.0f, 0.0f);
    // The dash is already running and the opponent is 200 away, which is near enough for the
    // attack.
    fighter->action = 200;
    Plan() = 100;
    Timer() = 5;
    ClearInput();
    fighter->heldCounts[1] = 2;  // a press earlier in the frame is taken back
    CpuFrame frame(*fighter);
    RunPlanStep(frame);
    // The attack is added to the run: A is pressed with a count of 2 while the stick and the dash
    // flag stay forward.
    CpuInput expected = Button(kA, 1, 0);
    expected.movement = kMoveDashRight;
    EXPECT_EQ(Input(), expected);
}

TEST_F(TavrenAiPlans, APlanStartsWritingOnTheFrameItIsChosen) {
    // Very far on the ground, roll 50: the long dash. Its command is written at once, so the
    // dash runs when the plan first checks for it.
    Place(300.0f, 0.0f, 900.0f, 0.0f);
    Plan() = 0;
    // Zero already allows a choice; only a positive timer holds it back.
    Timer() = 0;
    SeedRoll(50);
    ClearInput();
    CpuFrame frame(*fighter);
    RunPlanStep(frame);
    // The fighter is not dashing yet, and a plan 9 carried over from an earlier frame would end
    // here. On the frame of the choice that check must not apply, or the dash could never start.
    EXPECT_EQ(Plan(), 9);
    EXPECT_EQ(fighter->movementFlags, kMoveDashRight);
}

}  // namespace tavren_ai_plans_test_local
}  // namespace
