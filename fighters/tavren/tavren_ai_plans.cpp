// The CPU's movement plans: each plan writes its input every frame until its end, then the
// pause rule may hold the next choice back. A plan starts writing on the frame it is chosen,
// so that a dash or a flight has begun when the plan first tests for it on the next frame.
#include "engine/core/random.h"
#include "fighters/tavren/tavren_ai.h"

namespace tavren::ai {

namespace {

constexpr std::int16_t kActionDash = 200;
constexpr std::int16_t kActionBackDash = 201;
constexpr std::int16_t kActionAirDash = 202;
constexpr std::int16_t kActionAirDashBack = 203;
constexpr std::int16_t kActionFlight = 214;
constexpr std::int32_t kDashInReach = 220;

enum class PlanEnd : std::uint8_t { kRunning, kStop, kPause };

// The dash command toward the fighter's front (`along` 1) or back (-1).
void DashCommand(CpuFrame& c, std::int32_t along) {
    c.Stick(along, 0);
    c.t.movementFlags = along * c.f > 0 ? kMoveDashRight : kMoveDashLeft;
}

void WriteWalkRight(CpuFrame& c) {
    c.t.stickX = 1;
}
void WriteWalkLeft(CpuFrame& c) {
    c.t.stickX = -1;
}
void WriteJumpForward(CpuFrame& c) {
    c.Stick(1, -1);
}
void WriteJumpUp(CpuFrame& c) {
    c.Stick(0, -1);
}
void WriteJumpRight(CpuFrame& c) {
    c.t.stickX = 1;
    c.t.stickY = -1;
}
void WriteHighJumpForward(CpuFrame& c) {
    c.t.movementFlags = kMoveHighJumpForward;
}
void WriteHighJumpUp(CpuFrame& c) {
    c.t.movementFlags = kMoveHighJumpUp;
}
void WriteHighJumpBack(CpuFrame& c) {
    c.t.movementFlags = kMoveHighJumpBack;
}
void WriteDashForward(CpuFrame& c) {
    DashCommand(c, 1);
}
void WriteDashBack(CpuFrame& c) {
    DashCommand(c, -1);
}
// Flights 11-18: D held with the stick (along, y).
template <std::int32_t Along, std::int32_t Y>
void WriteFlight(CpuFrame& c) {
    c.t.heldCounts[kButtonD] = 1;
    c.Stick(Along, Y);
}
void WriteDashIn(CpuFrame& c) {
    DashCommand(c, 1);
    for (int button = kButtonA; button <= kButtonD; ++button) c.t.heldCounts[button] = 0;
    if (c.t.action == kActionDash && c.dx < kDashInReach) c.t.heldCounts[kButtonA] = 2;
}

PlanEnd WhileTimerRuns(CpuFrame& c) {
    return c.timer() >= 1 ? PlanEnd::kRunning : PlanEnd::kPause;
}
PlanEnd UntilAirborne(CpuFrame& c) {
    return c.t.y > 0.0f ? PlanEnd::kPause : PlanEnd::kRunning;
}
// A plan whose action did not start (or was left) ends at once; else it runs out its timer.
template <std::int16_t First, std::int16_t Second>
PlanEnd WhileInAction(CpuFrame& c) {
    if (c.t.action != First && c.t.action != Second) return PlanEnd::kStop;
    return c.timer() <= 0 ? PlanEnd::kPause : PlanEnd::kRunning;
}

struct PlanEntry {
    std::int16_t plan;
    void (*write)(CpuFrame&);
    PlanEnd (*end)(CpuFrame&);
    std::int32_t pauseChance;
};

constexpr PlanEntry kPlans[] = {
    {kPlanWalkRight, WriteWalkRight, WhileTimerRuns, 10},
    {kPlanWalkLeft, WriteWalkLeft, WhileTimerRuns, 10},
    {kPlanJumpForward, WriteJumpForward, UntilAirborne, 100},
    {kPlanJumpUp, WriteJumpUp, UntilAirborne, 100},
    {kPlanJumpRight, WriteJumpRight, UntilAirborne, 100},
    {kPlanHighJumpForward, WriteHighJumpForward, UntilAirborne, 100},
    {kPlanHighJumpUp, WriteHighJumpUp, UntilAirborne, 100},
    {kPlanHighJumpBack, WriteHighJumpBack, UntilAirborne, 100},
    {kPlanDashForward, WriteDashForward, WhileInAction<kActionDash, kActionAirDash>, 100},
    {kPlanDashBack, WriteDashBack, WhileInAction<kActionBackDash, kActionAirDashBack>, 100},
    {11, WriteFlight<1, -1>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {12, WriteFlight<0, -1>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {13, WriteFlight<-1, -1>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {14, WriteFlight<1, 0>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {15, WriteFlight<-1, 0>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {16, WriteFlight<1, 1>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {17, WriteFlight<0, 1>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {18, WriteFlight<-1, 1>, WhileInAction<kActionFlight, kActionFlight>, 100},
    {kPlanDashIn, WriteDashIn, WhileTimerRuns, 100},
};

const PlanEntry* FindPlan(std::int16_t plan) {
    for (const PlanEntry& entry : kPlans) {
        if (entry.plan == plan) return &entry;
    }
    return nullptr;
}

}  // namespace

void PausePlan(CpuFrame& c, std::int32_t chance) {
    c.plan() = kPlanNone;
    if (static_cast<std::int32_t>(RandomInt(100)) <= chance) {
        c.timer() = static_cast<std::int16_t>(RandomInt(60));
    }
}

void RunPlanStep(CpuFrame& c) {
    if (c.plan() == kPlanNone) {
        if (c.timer() > 0 || !ChoosePlan(c)) return;
        if (const PlanEntry* chosen = FindPlan(c.plan())) chosen->write(c);
        return;
    }
    const PlanEntry* entry = FindPlan(c.plan());
    if (!entry) {
        // A word the plans do not know (left by the story programs): no plan.
        c.plan() = kPlanNone;
        return;
    }
    switch (entry->end(c)) {
        case PlanEnd::kRunning:
            entry->write(c);
            return;
        case PlanEnd::kStop:
            c.plan() = kPlanNone;
            return;
        case PlanEnd::kPause:
            PausePlan(c, entry->pauseChance);
            return;
    }
}

}  // namespace tavren::ai
