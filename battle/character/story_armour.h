#pragma once

#include <cstdint>

class CharacterEx;

// What one fighter module gives the story opponent's armour: the weight of the damage into
// the break total by pattern group (front card id / 4 for cards 0-15) and by the phase word
// of the frame shown (frameParams[2], 0-2).
struct StoryArmourTable {
    static constexpr int kGroupCount = 4;
    static constexpr int kPhaseWordCount = 3;
    float breakWeights[kGroupCount][kPhaseWordCount];
};

// The story opponent's armour for one frame (only for a story-driven fighter): the pattern
// group's settings, the phase break once the weighted damage reaches the fighter's maximum
// health, and the countdown of a break. Runs in the module's frame duties before the
// action; a phase break starts action 149.
void UpdateStoryArmour(CharacterEx& fighter, const StoryArmourTable& table);
