#pragma once

#include <cstdint>

// The seed a run starts its generators from (the game's and the card awards'): the clock's
// reading, unless a driver fixed one so that a run can be played again the same way.
void FixRunSeed(uint32_t seed);
uint32_t RunSeed(uint32_t clockReading);
