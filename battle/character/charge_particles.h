#pragma once

#include <cstdint>

class CharacterEx;

// The third parameter of a charge particle (its look), as the module picks it: a fixed
// value, RandomInt(value), or 1 when RandomInt(100) is above 49 else 0.
enum class ChargeLook : std::uint8_t { kFixed, kRandom, kCoinFlip };

struct ChargeParticleStyle {
    ChargeLook look = ChargeLook::kRandom;
    std::uint32_t value = 0;
};

// One charge particle 970 that gathers toward the effect point while a story spell charges:
// from the draws angle a = RandomInt(360), distance r = RandomInt(400) + 200 and then the look
// k, at (px + facing · r · cos(−a), py + r · sin(−a)) around the effect point (px, py), with
// the fighter's facing, on the front layer, parameters (a, r, k).
void SpawnChargeParticle(CharacterEx& fighter, const ChargeParticleStyle& style);
// One charge particle on every even tick of the part while the tick is at most `until`.
void SprayChargeParticles(CharacterEx& fighter, std::int32_t until,
                          const ChargeParticleStyle& style);
