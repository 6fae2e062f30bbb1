#pragma once

#include "fighters/common/shared_ai_frame.h"

class CharacterEx;

// The CPU opponent of six fighters. Per call: the start of the call, the follow-ups of the
// fighter's own action, the neutral decision (with no plan running) and the state program.
namespace shared_ai {

// The program over a view of the two fighters.
void RunSharedAi2(AiFrame& frame);

// The parts, in the order a call runs them (for tests).
void RunAttackFollowUps2(AiFrame& frame);
void RunNeutral2(AiFrame& frame);
void RunPlanStep2(AiFrame& frame);

}  // namespace shared_ai

// The fighter's UpdateAI: reads the fighter and its target, draws from the match generator
// and writes the fighter's virtual input and its AI words.
void UpdateSharedAI2(CharacterEx& fighter);
