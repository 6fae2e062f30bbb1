#pragma once

#include <cstdint>

// Action ids and sounds that more than one of Zandow's files use.
namespace zandow {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

}  // namespace zandow
