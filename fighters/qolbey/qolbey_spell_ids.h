#pragma once

#include <cstdint>

// Qolbey's spell-card actions, the system cards' actions and the spell objects.
namespace qolbey {

inline constexpr std::int16_t kSpellBeam = 600;
inline constexpr std::int16_t kSpellTurningBeams = 601;
inline constexpr std::int16_t kSpellRisingBeam = 602;
inline constexpr std::int16_t kSpellBombRow = 612;
inline constexpr std::int16_t kSpellHopBack = 613;
inline constexpr std::int16_t kCardBurst = 695;
inline constexpr std::int16_t kCardLunge = 696;

inline constexpr std::int16_t kObjectSpellBeam = 850;
inline constexpr std::int16_t kObjectTurningBeam = 851;
inline constexpr std::int16_t kObjectRisingBeam = 852;
inline constexpr std::int16_t kObjectBombRow = 862;
// The mark the hop spell sets where the fighter stood.
inline constexpr std::int16_t kObjectHopMark = 863;
// The charge glow behind the fighter while a beam spell holds.
inline constexpr std::int16_t kObjectSpellGlow = 990;

}  // namespace qolbey
