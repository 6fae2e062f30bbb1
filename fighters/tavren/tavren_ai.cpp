// Tavren::UpdateAI: the start-of-frame reset, then the follow-ups, the neutral decisions and
// the plan step. The framework drops some of the presses afterwards by difficulty.
#include "fighters/tavren/tavren_ai.h"

namespace {

// A CPU being hit tries an air recovery in 11 frames of 100; the follow-up and idle rolls
// clear below the dashes.
constexpr fighter_kit::CpuFrameRules kCpuFrameRules = {11, 200};

}  // namespace

void Tavren::UpdateAI() {
    if (!target) return;
    using namespace tavren::ai;
    CpuFrame cpu(*this);
    if (!fighter_kit::StartCpuFrame(cpu, kCpuFrameRules)) return;
    RunReactions(cpu);
    RunNeutral(cpu);
    RunPlanStep(cpu);
}
