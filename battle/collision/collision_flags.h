#pragma once

#include "battle/pattern/character_frame_data.h"

// The frame and attack flags only collision and contact resolution read.
namespace frame_flag {
inline constexpr std::uint32_t kGrabProof = 0x1000;  // with kHoldGrabInvulnerability
inline constexpr std::uint32_t kStrikeProof = 0x2000;
inline constexpr std::uint32_t kProjectileProof = 0x4000;
// Clash frames, met by the attack flags' clash classes in the same order.
inline constexpr std::uint32_t kClashFrames[4] = {0x8000, 0x10000, 0x20000, 0x40000};
inline constexpr std::uint32_t kReflector = 0x80000;  // of a reflector's attack frame
}  // namespace frame_flag

namespace attack_flag {
inline constexpr std::uint32_t kGrab = 0x80;
inline constexpr std::uint32_t kClashClasses[4] = {0x2000, 0x4000, 0x8000, 0x10000};
inline constexpr std::uint32_t kUnreflectable = 0x20000;  // of the current frame
inline constexpr std::uint32_t kIgnoresProjectileProof = 0x40000;
}  // namespace attack_flag
