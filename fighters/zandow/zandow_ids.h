#pragma once

#include <cstdint>

// Action ids and sounds that more than one of Zandow's files use.
namespace zandow {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kDownC = 412;
inline constexpr std::int16_t kLanding = 10;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;
inline constexpr std::int16_t kObjectShot = 801;
inline constexpr std::int16_t kObjectDebris = 817;
inline constexpr std::int16_t kObjectBlade = 822;
inline constexpr std::int16_t kObjectAfterglow = 826;
inline constexpr std::int16_t kObjectAirShard = 808;
inline constexpr std::int16_t kObjectWave = 810;
inline constexpr std::int16_t kObjectStrike = 811;
inline constexpr std::int16_t kObjectEdgeWave = 812;
inline constexpr std::int16_t kObjectShell = 815;
inline constexpr std::int16_t kObjectOrb = 820;
inline constexpr std::int16_t kObjectZone = 821;
inline constexpr std::int16_t kObjectAirSpike = 824;
inline constexpr std::int16_t kObjectFanShot = 825;
inline constexpr std::int16_t kObjectMine = 827;
inline constexpr std::int16_t kObjectDrain = 830;
inline constexpr std::int16_t kObjectRollDebris = 850;
inline constexpr std::int16_t kObjectGate = 851;
inline constexpr std::int16_t kObjectSnakeVolley = 852;
inline constexpr std::int16_t kObjectStormWave = 853;
inline constexpr std::int16_t kObjectPair = 854;
inline constexpr std::int16_t kObjectHoverOrb = 855;
inline constexpr std::int16_t kObjectMeteor = 856;
inline constexpr std::int16_t kObjectReaper = 857;
inline constexpr std::int16_t kObjectWhirlpool = 861;
// The textures of the ribbon trails: the mines', the fan's.
inline constexpr std::int16_t kObjectMineTrail = 993;
inline constexpr std::int16_t kObjectFanTrail = 994;
// The texture of the shots' ribbon trail.
inline constexpr std::int16_t kObjectShotTrail = 991;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
inline constexpr int kSoundBurst = 55;

// Buttons as the attacks read them.
inline constexpr int kZandowButtonA = 0;
inline constexpr int kZandowButtonB = 1;
inline constexpr int kZandowButtonC = 2;

// The highest effective level of a skill card.
inline constexpr int kTopSkillLevel = 4;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

}  // namespace zandow
