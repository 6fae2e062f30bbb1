#pragma once

#include <cstdint>

class CharacterEx;

// A story opponent's hop toward the stage centre, as several modules' story programs make it:
// the speed is base + RandomInt(spread), the rise RandomInt(50) × 0.1 + rise base.
struct StoryHop {
    float speedBase = 0.0f;
    std::uint32_t speedSpread = 0;
    float riseBase = 0.0f;
    float gravity = 0.0f;
};

// Turns to the opponent, draws the speed and then the rise (in that order), aims the speed
// at x 640 (forward when the fighter faces the centre) and starts the story jump 701 with
// them.
void HopTowardCentre(CharacterEx& fighter, const StoryHop& hop);
