#pragma once

#include <cstdint>

class CharacterEx;

// One pattern group of a story opponent's armour (four pattern cards each: group = card / 4).
struct StoryArmourGroup {
    static constexpr int kPhaseWordCount = 3;
    // The weight of the damage into the break total by the phase word of the frame shown
    // (frameParams[2], 0-2).
    float breakWeights[kPhaseWordCount] = {1.0f, 1.0f, 1.0f};
    float defenseFactor = 0.25f;
    // Frames with phase word 1 or 2 show as marked (display state 3).
    bool marksPhaseWordFrames = true;
    // A phase break of this group opens the 300-frame unarmoured window (a last group may
    // break without one).
    bool opensBreakWindow = true;
    // A phase word's own damage factor in place of defenseFactor, where it is above 0 (a
    // group whose marked frames take more damage instead of weighing more).
    float phaseWordDefense[kPhaseWordCount] = {};

    // The damage factor on a frame of phase word column `column` (0-2).
    float DefenseFor(int column) const {
        return phaseWordDefense[column] > 0.0f ? phaseWordDefense[column] : defenseFactor;
    }
};

// The armour of every frame of a story opponent before its group's, for a module that armours
// cards outside its groups (and an empty hand) too: no guard, no stagger, nothing shown.
struct StoryArmourBase {
    bool armoured = false;
    float defenseFactor = 0.25f;
    float breakWeight = 1.0f;
};

// The storyAiVars words a break's end clears: all six, or all but the frame roll.
inline constexpr std::uint8_t kAllStoryAiWords = 0x3f;
inline constexpr std::uint8_t kStoryAiWordsBesideFrameRoll = 0x1f;

// What one fighter module gives the story opponent's armour: its pattern groups (pattern
// cards 0 to 4 × groupCount − 1), what the end of a break clears, and whether the break
// gauge 1201 comes back after it.
struct StoryArmourTable {
    static constexpr int kMaxGroups = 5;
    StoryArmourGroup groups[kMaxGroups] = {};
    int groupCount = 0;
    std::uint8_t clearedAiWords = kStoryAiWordsBesideFrameRoll;
    bool gaugeAfterBreak = true;
    StoryArmourBase base = {};
};

// The story opponent's armour for one frame (only for a story-driven fighter): the pattern
// group's settings, the phase break once the weighted damage reaches the fighter's maximum
// health, and the countdown of a break. Runs in the module's frame duties before the
// action; a phase break starts action 149.
void UpdateStoryArmour(CharacterEx& fighter, const StoryArmourTable& table);
