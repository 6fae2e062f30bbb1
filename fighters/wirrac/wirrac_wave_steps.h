#pragma once

#include <cstdint>

#include "fighters/wirrac/wirrac_object.h"

// The ground wave that the skill 500 (object 810) and the spell 600 (object 850) send along
// the floor: an invisible runner that throws up a chunk, an impact, dust and debris at a
// fixed interval, and those pieces as parts of the same object id.
namespace wirrac {

struct GroundWaveNumbers {
    std::int16_t id;
    std::int8_t skillIndex;  // -1: the damage is not scaled by a skill level
    std::int32_t (*lifetime)(const WirracObject& o);  // part ticks the runner lasts
    std::int16_t interval;                            // part ticks between two throws
    std::uint32_t chunkJitter;  // how far ahead of the runner a chunk may jut out
    std::uint32_t chunkSizes;   // a chunk's scale: base + up to this many hundredths
    float chunkScale;
    float impactAhead;       // where the impact stands ahead of the runner
    std::int16_t heldTicks;  // the runner stays within x 40..1240 its first ticks
};

void EnterGroundWave(WirracObject& o, const GroundWaveNumbers& wave);
void UpdateGroundWave(WirracObject& o, const GroundWaveNumbers& wave);

}  // namespace wirrac
