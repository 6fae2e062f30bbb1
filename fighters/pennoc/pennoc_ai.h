#pragma once

#include <cstdint>

#include "fighters/common/shared_ai_kit.h"

// Pennoc's computer opponent. It only writes input (stick, held counts, command and movement
// flags), as a player would; HandleInput turns it into actions later in the frame. A call
// runs the shared start of a CPU call, then the follow-ups of Pennoc's own attacks
// (pennoc_ai_follow_ups.cpp), the neutral decisions while no plan runs
// (pennoc_ai_neutral.cpp) and the movement plans (pennoc_ai_plans.cpp).
namespace pennoc::ai {

using shared_ai::CpuFrame;

// One call over a frame of the fighter; `relayCount` is the fighter's relay points.
void RunCall(CpuFrame& c, std::int16_t relayCount);

// The parts, in the order a call runs them (for tests).
void RunFollowUps(CpuFrame& c);
void RunNeutral(CpuFrame& c, std::int16_t relayCount);
void RunPlanStep(CpuFrame& c);

}  // namespace pennoc::ai
