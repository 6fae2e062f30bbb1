#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_kit/cpu_frame.h"

// The CPU's movement plans: each plan writes its input every frame until its end, then the
// pause rule may hold the next choice back. A plan starts writing on the frame it is chosen,
// so that a dash or a flight has begun when the plan first tests for it on the next frame.
namespace fighter_kit {

enum class CpuPlanEnd : std::uint8_t { kRunning, kStop, kPause };

// One plan: what it writes each frame, when it ends, and the pause chance at its end.
struct CpuPlanEntry {
    std::int16_t plan;
    void (*write)(CpuFrame&);
    CpuPlanEnd (*end)(CpuFrame&);
    std::int32_t pauseChance;
};

// Ends the plan; with a roll of random(100) at most `chance`, a pause of random(60).
void PausePlan(CpuFrame& c, std::int32_t chance);
// The plan step: a new plan (from `choose`) when none runs and the timer ran out, else the
// plan's frame. A plan word the table does not know ends the plan.
void RunPlanStep(CpuFrame& c, std::span<const CpuPlanEntry> plans, bool (*choose)(CpuFrame&));

// The common plans' input.
void PlanWalkRight(CpuFrame& c);
void PlanWalkLeft(CpuFrame& c);
void PlanJumpForward(CpuFrame& c);
void PlanJumpUp(CpuFrame& c);
void PlanJumpRight(CpuFrame& c);
void PlanHighJumpForward(CpuFrame& c);
void PlanHighJumpUp(CpuFrame& c);
void PlanHighJumpBack(CpuFrame& c);
void PlanDashForward(CpuFrame& c);
void PlanDashBack(CpuFrame& c);
// The dash command toward the fighter's front (`along` 1) or back (-1).
void DashCommand(CpuFrame& c, std::int32_t along);
// Flight: button D held with the stick (along, y).
template <std::int32_t Along, std::int32_t Y>
void PlanFlight(CpuFrame& c) {
    c.t.heldCounts[kButtonD] = 1;
    c.Stick(Along, Y);
}

// The common plans' ends.
CpuPlanEnd WhileTimerRuns(CpuFrame& c);
CpuPlanEnd UntilAirborne(CpuFrame& c);
// A plan whose action did not start (or was left) ends at once; else it runs out its timer.
template <std::int16_t First, std::int16_t Second>
CpuPlanEnd WhileInAction(CpuFrame& c) {
    if (c.t.action != First && c.t.action != Second) return CpuPlanEnd::kStop;
    return c.timer() <= 0 ? CpuPlanEnd::kPause : CpuPlanEnd::kRunning;
}

}  // namespace fighter_kit
