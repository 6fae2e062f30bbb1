#pragma once

#include <cstdint>

#include "battle/character/guard_spark.h"
#include "battle/fighter_kit/spell_frame.h"

// Action ids, sounds and constants that more than one of Vossel's files use.
namespace vossel {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kForwardDash = 200;

// Object actions.
inline constexpr std::int16_t kObjectOrb = 800;
inline constexpr std::int16_t kObjectBigOrb = 801;
inline constexpr std::int16_t kObjectSpreadShot = 802;
inline constexpr std::int16_t kObjectLaser = 803;
inline constexpr std::int16_t kObjectSun = 810;
inline constexpr std::int16_t kObjectRushFlame = 811;
inline constexpr std::int16_t kObjectGrabFlame = 812;
inline constexpr std::int16_t kObjectSkyBeam = 815;
inline constexpr std::int16_t kObjectPillar = 816;
inline constexpr std::int16_t kObjectDashFlame = 817;
inline constexpr std::int16_t kObjectRisingOrb = 820;
inline constexpr std::int16_t kObjectSecondOrb = 821;
inline constexpr std::int16_t kObjectFanOrb = 822;
inline constexpr std::int16_t kObjectFlightFlame = 825;
inline constexpr std::int16_t kObjectFlareFlame = 826;
inline constexpr std::int16_t kObjectMark = 827;
inline constexpr std::int16_t kObjectFlame = 848;
inline constexpr std::int16_t kObjectSpellSun = 850;
inline constexpr std::int16_t kObjectBeam = 851;
inline constexpr std::int16_t kObjectHeldBeam = 852;
inline constexpr std::int16_t kObjectSmallSun = 853;
inline constexpr std::int16_t kObjectGreatFireball = 855;
inline constexpr std::int16_t kObjectGatheringBall = 856;
inline constexpr std::int16_t kObjectRunner = 857;
inline constexpr std::int16_t kObjectFlameFist = 858;
inline constexpr std::int16_t kObjectSpin = 859;
inline constexpr std::int16_t kObjectRushFlare = 860;
inline constexpr std::int16_t kObjectSunShield = 861;
inline constexpr std::int16_t kObjectGreatSun = 862;
inline constexpr std::int16_t kObjectAuraSun = 864;
inline constexpr std::int16_t kObjectSunAura = 866;
inline constexpr std::int16_t kObjectFireball = 854;
inline constexpr std::int16_t kObjectHoveringSun = 863;
inline constexpr std::int16_t kObjectBand = 970;
inline constexpr std::int16_t kObjectCompanion = 990;
inline constexpr std::int16_t kObjectTrail = 991;
inline constexpr std::int16_t kObjectThinTrail = 992;
// The mask a pillar is cut by (only its first frame is used).
inline constexpr std::int16_t kObjectMask = 995;

// How long the sun aura 616's after-effect lasts.
inline constexpr std::int32_t kSunAuraFrames = 600;

// Battle effects.
inline constexpr std::int32_t kEffectCrush = 58;
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectHitSpark = 200;
inline constexpr std::int32_t kEffectHitFlash = 201;

// Shared sounds.
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
inline constexpr int kSoundLaunch = 31;

// Own sounds.
inline constexpr int kSoundOrbShot = 0;
inline constexpr int kSoundOrbBurst = 1;
inline constexpr int kSoundBigOrb = 2;
inline constexpr int kSoundSpread = 3;
inline constexpr int kSoundLaser = 4;
inline constexpr int kSoundSwing = 10;
inline constexpr int kSoundSlam = 11;
inline constexpr int kSoundRush = 12;

// Buttons as the attacks read them (index into heldCounts).
inline constexpr int kVosselButtonA = 0;
inline constexpr int kVosselButtonB = 1;
inline constexpr int kVosselButtonC = 2;

// The skill indices (slot + 4 x variant): the effective skill level a skill and its objects
// read, and the one that raises their damage.
inline constexpr std::int8_t kSunsIndex = 0;
inline constexpr std::int8_t kBeamIndex = 1;
inline constexpr std::int8_t kRisingOrbIndex = 2;
inline constexpr std::int8_t kFlightIndex = 3;
inline constexpr std::int8_t kRushIndex = 4;
inline constexpr std::int8_t kPillarIndex = 5;
inline constexpr std::int8_t kSecondOrbIndex = 6;
inline constexpr std::int8_t kFlareIndex = 7;
inline constexpr std::int8_t kGrabIndex = 8;
inline constexpr std::int8_t kDashIndex = 9;
inline constexpr std::int8_t kFanIndex = 10;
inline constexpr std::int8_t kMarkIndex = 11;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// A fighter in hit stun reads every frame as a body pivot this high.
inline constexpr std::int16_t kBodyPivotY = 106;

// The guard spark 998: 57 ahead, 94 up standing, 60 crouching, 100 in the air.
inline constexpr GuardSparkPlacement kGuardSparkPlacement = {
    .standing = {57.0f, 94.0f}, .crouching = {57.0f, 60.0f}, .air = {57.0f, 100.0f}};

// The spell backdrop picture (spell 0 of the pattern's art).
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {0, 2};

}  // namespace vossel
