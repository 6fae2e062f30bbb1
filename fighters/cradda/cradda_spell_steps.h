#pragma once

#include <cstdint>

#include "fighters/cradda/cradda.h"

// The steps Cradda's spell cards share.
namespace cradda {

// The spell's fall: vy -= gravity; on landing the fighter stands on the floor, stopped, in
// part `part` with its air moves counted afresh. True when it landed.
bool SpellFallLands(Cradda& t, std::int16_t part);
// Ground-follow on the parts that stand, the spell's fall with landing part `landingPart` on
// the others. True when the frame's program stops (a fall began or it landed).
bool GroundOrFall(Cradda& t, bool grounded, std::int16_t landingPart);
// A fifth of the velocity as the spell begins from the air, with no gravity.
void SlowIntoSpell(Cradda& t);
// The stance-2 idle the crouched spells end in.
inline constexpr std::int16_t kCrouchIdle = 2;

}  // namespace cradda
