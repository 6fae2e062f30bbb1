#include "fighters/common/shared_ai1.h"

#include "fighters/common/shared_ai_fighter.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {

const SharedAi1Steps kNoExtraSteps;

}  // namespace

void RunSharedAi1(AiFrame& c, const SharedAi1Steps& steps) {
    if (!StartCall(c)) return;
    RunAttackFollowUps1(c);
    if (c.state() == kStateChoose) RunReactions1(c, steps);
    RunPlanStep1(c);
}

void RunSharedAi1(AiFrame& c) {
    RunSharedAi1(c, kNoExtraSteps);
}

}  // namespace shared_ai

void UpdateSharedAI1(CharacterEx& fighter, const shared_ai::SharedAi1Steps& steps) {
    shared_ai::RunOnFighter(fighter,
                            [&steps](shared_ai::AiFrame& c) { shared_ai::RunSharedAi1(c, steps); });
}

void UpdateSharedAI1(CharacterEx& fighter) {
    shared_ai::RunOnFighter(fighter, [](shared_ai::AiFrame& c) { shared_ai::RunSharedAi1(c); });
}
