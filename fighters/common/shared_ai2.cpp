#include "fighters/common/shared_ai2.h"

#include "fighters/common/shared_ai_fighter.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

void RunSharedAi2(AiFrame& c) {
    if (!StartCall(c)) return;
    RunAttackFollowUps2(c);
    if (c.state() == kStateChoose) RunNeutral2(c);
    RunPlanStep2(c);
}

}  // namespace shared_ai

void UpdateSharedAI2(CharacterEx& fighter) {
    shared_ai::RunOnFighter(fighter, [](shared_ai::AiFrame& c) { shared_ai::RunSharedAi2(c); });
}
