/*
 * Carries a CPU movement plan from frame to frame through two words on CpuFrame, the plan and the
 * timer. RunPlanStep asks the chooser when no plan is set, and otherwise runs the end test and
 * then the writer of the plan's table entry. The writers only set stick or movement flags, so a
 * fighter's table can pair them freely with the end tests at the bottom.
 */
#include "battle/fighter_kit/cpu_plans.h"

namespace fighter_kit {

namespace {

const CpuPlanEntry* FindPlan(std::span<const CpuPlanEntry> plans, std::int16_t plan) {
    for (const CpuPlanEntry& entry : plans) {
        if (entry.plan == plan) return &entry;
    }
    return nullptr;
}

}  // namespace

// The test is inclusive, so a chance of 30 pauses on rolls 0 to 30. On a higher roll the timer
// keeps its value.
void PausePlan(CpuFrame& c, std::int32_t chance) {
    c.plan() = kCpuPlanNone;
    if (c.R(100) <= chance) c.timer() = static_cast<std::int16_t>(c.R(60));
}

void RunPlanStep(CpuFrame& c, std::span<const CpuPlanEntry> plans, bool (*choose)(CpuFrame&)) {
    if (c.plan() == kCpuPlanNone) {
        // The chooser may set only a wait and return false; nothing is written then.
        if (c.timer() > 0 || !choose(c)) return;
        if (const CpuPlanEntry* chosen = FindPlan(plans, c.plan())) chosen->write(c);
        return;
    }
    const CpuPlanEntry* entry = FindPlan(plans, c.plan());
    if (!entry) {
        // A word the plans do not know (left by the story programs): no plan.
        c.plan() = kCpuPlanNone;
        return;
    }
    // The end test comes before the writer, so the ending frame gets no input from the plan.
    switch (entry->end(c)) {
        case CpuPlanEnd::kRunning:
            entry->write(c);
            return;
        case CpuPlanEnd::kStop:
            c.plan() = kCpuPlanNone;
            return;
        case CpuPlanEnd::kPause:
            PausePlan(c, entry->pauseChance);
            return;
    }
}

void DashCommand(CpuFrame& c, std::int32_t along) {
    c.Stick(along, 0);
    // The flag names a side, so `along` is multiplied by c.f: -1 times -1 gives 1, the right dash.
    c.t.movementFlags = along * c.f > 0 ? kMoveDashRight : kMoveDashLeft;
}

void PlanWalkRight(CpuFrame& c) {
    c.t.stickX = 1;
}
void PlanWalkLeft(CpuFrame& c) {
    c.t.stickX = -1;
}
void PlanJumpForward(CpuFrame& c) {
    c.Stick(1, -1);
}
void PlanJumpUp(CpuFrame& c) {
    c.Stick(0, -1);
}
void PlanJumpRight(CpuFrame& c) {
    c.t.stickX = 1;
    c.t.stickY = -1;
}
void PlanHighJumpForward(CpuFrame& c) {
    c.t.movementFlags = kMoveHighJumpForward;
}
void PlanHighJumpUp(CpuFrame& c) {
    c.t.movementFlags = kMoveHighJumpUp;
}
void PlanHighJumpBack(CpuFrame& c) {
    c.t.movementFlags = kMoveHighJumpBack;
}
void PlanDashForward(CpuFrame& c) {
    DashCommand(c, 1);
}
void PlanDashBack(CpuFrame& c) {
    DashCommand(c, -1);
}

CpuPlanEnd WhileTimerRuns(CpuFrame& c) {
    return c.timer() >= 1 ? CpuPlanEnd::kRunning : CpuPlanEnd::kPause;
}
CpuPlanEnd UntilAirborne(CpuFrame& c) {
    return c.t.y > 0.0f ? CpuPlanEnd::kPause : CpuPlanEnd::kRunning;
}

}  // namespace fighter_kit
