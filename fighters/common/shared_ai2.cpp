/*
 * Runs one call of the second CPU program: UpdateSharedAI2 wraps a fighter that has a target in a
 * CpuFrame, and the steps then share that frame.
 */
#include "fighters/common/shared_ai2.h"

#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

void RunSharedAi2(CpuFrame& c) {
    if (!StartCall(c)) return;
    RunAttackFollowUps2(c);
    if (c.plan() == kStateChoose) RunNeutral2(c);
    // Runs whether or not a plan was active, and tests plan() again after the earlier steps.
    RunPlanStep2(c);
}

}  // namespace shared_ai

void UpdateSharedAI2(CharacterEx& fighter) {
    if (!fighter.target) return;  // nobody to fight
    shared_ai::CpuFrame frame(fighter);
    shared_ai::RunSharedAi2(frame);
}
