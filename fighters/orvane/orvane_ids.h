#pragma once

#include <cstdint>

// Action ids, sounds and numbers that more than one of Orvane's files use.
namespace orvane {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouchDown = 1;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kKnockedDown = 97;
inline constexpr std::int16_t kGroundBounce = 89;
inline constexpr std::int16_t kBackDash = 201;
inline constexpr std::int16_t kStoryStance = 700;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;
inline constexpr std::int16_t kObjectTurningShot = 801;
inline constexpr std::int16_t kObjectFallingBlock = 810;
inline constexpr std::int16_t kObjectFan = 811;
inline constexpr std::int16_t kObjectLineGap = 812;
inline constexpr std::int16_t kObjectDisc = 815;
inline constexpr std::int16_t kObjectThrownDisc = 816;
inline constexpr std::int16_t kObjectBeam = 817;
inline constexpr std::int16_t kObjectBarrier = 820;
inline constexpr std::int16_t kObjectLineEnd = 821;
inline constexpr std::int16_t kObjectEyeGap = 822;
inline constexpr std::int16_t kObjectSinkGap = 825;
inline constexpr std::int16_t kObjectTravelGap = 826;
inline constexpr std::int16_t kObjectWarpMarker = 827;
inline constexpr std::int16_t kObjectStrikeEffect = 848;
inline constexpr std::int16_t kObjectOrb = 850;
inline constexpr std::int16_t kObjectPursuer = 851;
inline constexpr std::int16_t kObjectEdgeRunner = 852;
inline constexpr std::int16_t kObjectSpellVortex = 853;
inline constexpr std::int16_t kObjectBouncer = 854;
inline constexpr std::int16_t kObjectCrossShot = 855;
inline constexpr std::int16_t kObjectPieceGap = 856;
inline constexpr std::int16_t kObjectSpellLines = 857;
inline constexpr std::int16_t kObjectSpellEye = 858;
inline constexpr std::int16_t kObjectTrains = 865;
inline constexpr std::int16_t kObjectDashTrail = 849;
inline constexpr std::int16_t kObjectRollEffect = 981;
inline constexpr std::int16_t kObjectGuardEffect = 998;
inline constexpr std::int16_t kObjectHitEffect = 999;
// Pictures only: the masks (990, 992, 993) and the ribbon trails (991).
inline constexpr std::int16_t kObjectMaskSlit = 990;
inline constexpr std::int16_t kObjectTrail = 991;
inline constexpr std::int16_t kObjectMaskFloor = 992;
inline constexpr std::int16_t kObjectMaskGap = 993;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectImpactSpark = 201;
inline constexpr std::int32_t kEffectDust = 124;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundStrike = 29;
inline constexpr int kSoundImpact = 22;

// Buttons as the attacks read them (index into heldCounts).
inline constexpr int kOrvaneButtonA = 0;
inline constexpr int kOrvaneButtonB = 1;
inline constexpr int kOrvaneButtonC = 2;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;
inline constexpr std::int8_t kLayerFarBack = -2;

// The most warp marks that can be stored, and the line ends of a gap.
inline constexpr int kMaxWarpMarks = 3;
inline constexpr int kGapEnds = 2;

// A fighter in hit stun (50-149) reads every frame as a body pivot this high; 76, 77 and 89
// turn about a lower point.
inline constexpr std::int16_t kBodyPivotY = 100;
inline constexpr std::int16_t kSpinPivotY = 85;

}  // namespace orvane
