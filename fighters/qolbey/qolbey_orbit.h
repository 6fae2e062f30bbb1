#pragma once

#include <cstdint>

#include "fighters/qolbey/qolbey.h"

// What the orbiters of spell 615, the orbiter commands 420-432 and the input share.
namespace qolbey {

// The orbiter commands: B (420 standing, 421 crouching, 422 in the air) sets the orbiters
// firing, C (430, 431, 432) raises their shields.
inline constexpr std::int16_t kOrbitFire = 420;
inline constexpr std::int16_t kOrbitFireLow = 421;
inline constexpr std::int16_t kOrbitFireAir = 422;
inline constexpr std::int16_t kOrbitShield = 430;
inline constexpr std::int16_t kOrbitShieldLow = 431;
inline constexpr std::int16_t kOrbitShieldAir = 432;

// Frames a command holds its mode.
inline constexpr std::int16_t kOrbitFireTime = 40;
inline constexpr std::int16_t kOrbitShieldTime = 60;
// Frames the released orbiters stay out.
inline constexpr std::int16_t kOrbitLifetime = 600;

// The orbiters are out and none is launched: the B and C attacks command them.
inline bool OrbitersCommandable(const Qolbey& t) {
    return t.orbitTime > 0 && t.orbitMode != Qolbey::kOrbitLaunched;
}

}  // namespace qolbey
