#pragma once

#include "fighters/common/shared_ai_kit.h"

class CharacterEx;

// The CPU opponent of six fighters. Per call: the start of the call, the follow-ups of the
// fighter's own action, the neutral decision (with no plan running) and the state program.
namespace shared_ai {

// The program over one frame of the fighter and its target.
void RunSharedAi2(CpuFrame& frame);

// The parts, in the order a call runs them (for tests).
void RunAttackFollowUps2(CpuFrame& frame);
void RunNeutral2(CpuFrame& frame);
void RunPlanStep2(CpuFrame& frame);

}  // namespace shared_ai

// The fighter's UpdateAI: reads the fighter and its target, draws from the match generator
// and writes the fighter's virtual input and its AI words. Nothing without a target.
void UpdateSharedAI2(CharacterEx& fighter);
