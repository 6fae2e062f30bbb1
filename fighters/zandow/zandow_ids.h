#pragma once

#include <cstdint>

// Action ids and sounds that more than one of Zandow's files use.
namespace zandow {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;
inline constexpr std::int16_t kObjectDebris = 817;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Buttons as the attacks read them.
inline constexpr int kZandowButtonA = 0;
inline constexpr int kZandowButtonB = 1;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

}  // namespace zandow
