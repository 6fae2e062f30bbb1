#pragma once

#include "battle/character/character_ex.h"
#include "fighters/common/shared_ai_frame.h"

namespace shared_ai {

// What the programs read of a fighter.
FighterView ViewOf(const Character& fighter);
CpuInput InputOf(const Character& fighter);
void WriteInput(const CpuInput& input, Character& fighter);

// Runs a program over the fighter and its target with the match generator, then leaves the
// program's input on the fighter. Without a target there is nobody to fight: nothing runs.
template <typename Program>
void RunOnFighter(CharacterEx& fighter, Program&& program) {
    if (!fighter.target) return;
    const FighterView self = ViewOf(fighter);
    const FighterView opponent = ViewOf(*fighter.target);
    CpuInput input = InputOf(fighter);
    MatchDraws draws;
    AiFrame frame(self, opponent, fighter.storyAiVars, input, draws);
    program(frame);
    WriteInput(input, fighter);
}

}  // namespace shared_ai
