#pragma once

#include <cstdint>

// Ids the skills of slots 2 and 3 and their objects share.
namespace tavren {

// Objects.
inline constexpr std::int16_t kObjectGrappleEffect = 820;
inline constexpr std::int16_t kObjectArcingShot = 821;
inline constexpr std::int16_t kObjectHoveringOrb = 822;
inline constexpr std::int16_t kObjectBoundEffect = 826;
inline constexpr std::int16_t kObjectBoundBarrier = 827;

// Character sounds.
inline constexpr int kVoiceVanish = 6;
inline constexpr int kVoiceStomp = 7;
inline constexpr int kVoiceSecondKick = 10;
inline constexpr int kVoiceDownVolley = 14;
inline constexpr int kVoiceCounter = 18;
inline constexpr int kVoiceOrbLaunch = 19;
inline constexpr int kVoiceRush = 27;

// Battle effects.
inline constexpr std::int32_t kEffectRushDust = 127;
inline constexpr std::int32_t kEffectHopDust = 128;

// The skill levels the objects read (card id - 100).
inline constexpr int kCardIndexCounter = 10;  // card 110
inline constexpr int kCardIndexRush = 11;     // card 111

}  // namespace tavren
