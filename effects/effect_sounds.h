#pragma once

// The shared sound effects (PlayCommonSound) that the battle effects and the weather rules
// play, by what they sound for.
namespace effect_sound {

inline constexpr int kCounterHit = 25;     // effect 54
inline constexpr int kWeatherFed = 26;     // a weather orb lands in the weather timer
inline constexpr int kGuardCancel = 35;    // effect 69
inline constexpr int kGraze = 37;          // effect 52
inline constexpr int kGuardCrush = 38;     // effect 53
inline constexpr int kAirRecovery = 43;    // effects 61 and 63
inline constexpr int kCharge = 45;         // effect 62
inline constexpr int kCardBroken = 50;     // effect 64
inline constexpr int kWeatherBegins = 53;  // effect 70, and a weather coming into force
inline constexpr int kCardUsed = 54;       // effect 71
inline constexpr int kCardBurnt = 58;      // effect 160

}  // namespace effect_sound
