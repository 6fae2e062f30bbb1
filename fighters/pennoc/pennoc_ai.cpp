// Pennoc::UpdateAI: one CPU call. The framework drops some of its presses afterwards by
// difficulty.
#include "fighters/pennoc/pennoc_ai.h"

#include "fighters/common/shared_ai_plans.h"
#include "fighters/pennoc/pennoc.h"

namespace pennoc::ai {

void RunCall(CpuFrame& c, std::int16_t relayCount) {
    if (!shared_ai::StartCall(c)) return;
    RunFollowUps(c);
    if (c.plan() == shared_ai::kStateChoose) RunNeutral(c, relayCount);
    RunPlanStep(c);
}

}  // namespace pennoc::ai

void Pennoc::UpdateAI() {
    if (!target) return;  // nobody to fight
    pennoc::ai::CpuFrame cpu(*this);
    pennoc::ai::RunCall(cpu, relayCount);
}
