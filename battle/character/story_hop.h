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

// A story opponent's jump toward the stage centre, as Cradda's and Vossel's story programs make
// it: turned to the opponent, it leaves at RandomInt(16) - 2 along its facing when the centre
// lies ahead or under it, else at 2 - RandomInt(16); RandomInt(6) + 10 up under a gravity of
// RandomInt(15) / 100 + 0.35 (drawn in that order). At 5 or more it is the forward jump 702, at
// -5 or less the back jump 703, else the jump 701.
void JumpTowardCentre(CharacterEx& fighter);
