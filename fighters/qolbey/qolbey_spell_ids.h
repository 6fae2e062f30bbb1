#pragma once

#include <cstdint>

// Qolbey's spell-card actions, the system cards' actions and the spell objects.
namespace qolbey {

inline constexpr std::int16_t kSpellBeam = 600;
inline constexpr std::int16_t kSpellTurningBeams = 601;
inline constexpr std::int16_t kSpellRisingBeam = 602;
// The steered stream, the ring of stars, the dash and the rising spray.
inline constexpr std::int16_t kSpellSteeredStream = 603;
inline constexpr std::int16_t kSpellStarRing = 604;
inline constexpr std::int16_t kSpellDash = 605;
inline constexpr std::int16_t kSpellRisingSpray = 606;
// The sweep: a carrier takes the fighter off the stage, and it drops back from above.
inline constexpr std::int16_t kSpellSweep = 607;
// The fan of homing stars, on the ground and in the air.
inline constexpr std::int16_t kSpellStarFan = 608;
inline constexpr std::int16_t kSpellAirStarFan = 658;
// The big star that climbs out of sight and falls on the opponent.
inline constexpr std::int16_t kSpellBigStar = 609;
// The rotating stream of shots, and the one aimed shot from a hop back.
inline constexpr std::int16_t kSpellShotStream = 610;
inline constexpr std::int16_t kSpellAimedShot = 611;
inline constexpr std::int16_t kSpellBombRow = 612;
inline constexpr std::int16_t kSpellHopBack = 613;
inline constexpr std::int16_t kSpellKickBomb = 614;
inline constexpr std::int16_t kSpellOrb = 619;
inline constexpr std::int16_t kCardBurst = 695;
inline constexpr std::int16_t kCardLunge = 696;

inline constexpr std::int16_t kObjectSpellBeam = 850;
inline constexpr std::int16_t kObjectTurningBeam = 851;
inline constexpr std::int16_t kObjectRisingBeam = 852;
inline constexpr std::int16_t kObjectSteeredBeam = 853;
inline constexpr std::int16_t kObjectStarRing = 854;
inline constexpr std::int16_t kObjectDashAura = 855;
// The mask that keeps the steered stream's beam and glow above the floor line.
inline constexpr std::int16_t kObjectStageMask = 995;
inline constexpr std::int16_t kObjectSweepCarrier = 857;
inline constexpr std::int16_t kObjectFanStar = 858;
inline constexpr std::int16_t kObjectBigStar = 859;
inline constexpr std::int16_t kObjectStreamShot = 861;
inline constexpr std::int16_t kObjectBombRow = 862;
// The mark the hop spell sets where the fighter stood.
inline constexpr std::int16_t kObjectHopMark = 863;
// The bomb of 614 that the fighter's kicks send rolling.
inline constexpr std::int16_t kObjectKickBomb = 864;
// The orbiters of 615 with their shots, shields and the launched orbiter.
inline constexpr std::int16_t kObjectOrbiter = 865;
// The orb of 619 with its beam and rings.
inline constexpr std::int16_t kObjectOrb = 869;
// The charge glow behind the fighter while a beam spell holds.
inline constexpr std::int16_t kObjectSpellGlow = 990;

}  // namespace qolbey
