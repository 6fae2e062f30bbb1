/*
 * Runs one CPU decision over a CpuFrame built afresh for each call, stopping early without a
 * target or when StartCall returns false.
 */
#include "fighters/common/shared_ai1.h"

#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

void RunSharedAi1(CpuFrame& c, const SharedAi1Steps& steps) {
    if (!StartCall(c)) return;
    RunAttackFollowUps1(c);
    // Read after the follow-ups, so a plan set there would keep the reactions out.
    if (c.plan() == kStateChoose) RunReactions1(c, steps);
    RunPlanStep1(c);
}

const SharedAi1Steps kNoExtraSteps;

}  // namespace shared_ai

void UpdateSharedAI1(CharacterEx& fighter, const shared_ai::SharedAi1Steps& steps) {
    if (!fighter.target) return;  // nobody to fight
    shared_ai::CpuFrame frame(fighter);
    shared_ai::RunSharedAi1(frame, steps);
}

void UpdateSharedAI1(CharacterEx& fighter) {
    UpdateSharedAI1(fighter, shared_ai::kNoExtraSteps);
}
