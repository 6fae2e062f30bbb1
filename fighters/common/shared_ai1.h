#pragma once

#include "fighters/common/shared_ai_kit.h"

class CharacterEx;

// The CPU opponent of eleven fighters. Per call: the start of the call, the follow-ups of
// the fighter's own action, the reaction lists (with no plan running) and the plan step.
namespace shared_ai {

// Extra steps a fighter adds to the reaction lists, each ending the list when it returns
// true. The defaults add nothing.
class SharedAi1Steps {
  public:
    virtual ~SharedAi1Steps() = default;
    // Grounded under an airborne opponent, after the 214C anti-air.
    virtual bool AfterAntiAir(CpuFrame&) const { return false; }
    // Both grounded, after the 236B from range and before the spirit-gated shots.
    virtual bool AfterGroundCommands(CpuFrame&) const { return false; }
};

// The program over one frame of the fighter and its target.
void RunSharedAi1(CpuFrame& frame, const SharedAi1Steps& steps);
extern const SharedAi1Steps kNoExtraSteps;

// The parts, in the order a call runs them (for tests).
void RunAttackFollowUps1(CpuFrame& frame);
void RunReactions1(CpuFrame& frame, const SharedAi1Steps& steps);
void RunPlanStep1(CpuFrame& frame);

}  // namespace shared_ai

// The fighter's UpdateAI: reads the fighter and its target, draws from the match generator
// and writes the fighter's virtual input and its AI words. Nothing without a target.
void UpdateSharedAI1(CharacterEx& fighter);
void UpdateSharedAI1(CharacterEx& fighter, const shared_ai::SharedAi1Steps& steps);
