#pragma once

#include <cstdint>

#include "fighters/vossel/vossel_object.h"

// What the sun shield 861 (spell 611) and the sun aura 866 (spell 616) share: the shield
// at rest and active, and the pieces about it (tilted rings, sparks, rays, glow, halo).
namespace vossel {

inline constexpr std::int16_t kShieldAtRest = 0;
inline constexpr std::int16_t kShieldActive = 1;
inline constexpr std::int16_t kShieldRings = 3;
inline constexpr std::int16_t kShieldSparks = 4;
inline constexpr std::int16_t kShieldRays = 5;
inline constexpr std::int16_t kShieldGlow = 6;
inline constexpr std::int16_t kShieldHalo = 7;
// The shield's counters.
inline constexpr int kShieldEnding = 0;
inline constexpr int kShieldRehit = 1;
inline constexpr int kShieldAge = 2;

// The pieces the shield makes as it is set up: its glow, three halos, two tilted rings.
void SurroundShield(VosselObject& o, std::int16_t id);
// The set-up of the pieces (parts 3, 4, 5 and 7).
void EnterShieldPiece(VosselObject& o);
// On the fighter, `height` up.
void PlaceOnOwner(VosselObject& o, float height);
// A ray behind the shield at a random angle; a spark thrown off it.
void ShedRay(VosselObject& o, std::int16_t id);
void ShedSpark(VosselObject& o, std::int16_t id);
// The shield ending at rest: it shrinks and fades by 5 (blue and green too). True when gone.
bool EndShield(VosselObject& o);
// One frame of a piece (parts 3-7); the rings turn by `ringTurn` and tilt by `ringTilt` a
// frame and, once the shield ends, fade (`tintedRingFade`: blue and green too). True when
// the piece ended (no animation step then).
bool RunShieldPiece(VosselObject& o, float height, float ringTurn, float ringTilt,
                    bool tintedRingFade);

}  // namespace vossel
