#pragma once

#include <cstdint>

#include "battle/character/character_ex.h"

// The flight 214 whose forward, steep, vertical and backward parts each end in a part of
// their own, which the movement kit's two-direction flight cannot express. Its parts: 0 the
// start, 1-2 forward, 3 steep, 4-5 vertical, 6-7 backward, 8 turning from backward, 9-11 the
// endings (forward and steep, vertical, backward). The fighter's numbers say how it turns,
// what it costs and how fast it flies.
namespace fighter_kit {

struct EightPartFlightNumbers {
    float gravity;  // of the falling endings
    float pivotY;   // the draw pivot while flying
    float speed;
    float ceiling;        // above it the flight no longer climbs
    float turn;           // degrees a frame toward the stick
    float turnClear;      // under the clear weather 0
    std::int32_t spirit;  // a frame, recovery delay 1
    std::int32_t spiritClear;
    std::int16_t releaseFrames;  // frames of flight after which letting go of D ends it
    bool resetsDraw = false;     // the set-up also resets the draw parameters
    // What a falling ending (parts 9-11) lands in; a flying part always lands in 215.
    std::int16_t endingLanding = 10;
    // What the fighter does on every frame of parts 0-8 (a cover of its own), or null.
    void (*whileFlying)(CharacterEx& t) = nullptr;
};

void EnterEightPartFlight(CharacterEx& t, const EightPartFlightNumbers& n);
void UpdateEightPartFlight(CharacterEx& t, const EightPartFlightNumbers& n);

}  // namespace fighter_kit
