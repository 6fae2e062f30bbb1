#pragma once

#include <cstdint>

#include "battle/character/guard_spark.h"
#include "battle/fighter_kit/spell_frame.h"

// Action ids, sounds and constants that more than one of Cradda's files use.
namespace cradda {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouchDown = 1;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kStandUp = 3;
inline constexpr std::int16_t kWalkForward = 4;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kDashBrake = 204;
inline constexpr std::int16_t kHopForward = 206;
inline constexpr std::int16_t kHopBack = 207;
inline constexpr std::int16_t kAirHop = 214;
inline constexpr std::int16_t kAirHopLanding = 215;
inline constexpr std::int16_t kDiveDown = 218;
inline constexpr std::int16_t kDive = 219;
inline constexpr std::int16_t kCardAction = 690;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;
inline constexpr std::int16_t kObjectBouncingShot = 801;
inline constexpr std::int16_t kObjectGroundWave = 805;
inline constexpr std::int16_t kObjectChargeOrb = 806;
inline constexpr std::int16_t kObjectRock = 807;
inline constexpr std::int16_t kObjectSprayDrop = 808;
inline constexpr std::int16_t kObjectBoulder = 809;
inline constexpr std::int16_t kObjectColumn = 810;
inline constexpr std::int16_t kObjectHopper = 811;
inline constexpr std::int16_t kObjectVolleyRock = 812;
inline constexpr std::int16_t kObjectBubble = 815;
inline constexpr std::int16_t kObjectWhirl = 816;
inline constexpr std::int16_t kObjectRingOrb = 817;
inline constexpr std::int16_t kObjectImpactSplash = 820;
inline constexpr std::int16_t kObjectOrbitDrop = 821;
inline constexpr std::int16_t kObjectEarthRush = 822;
inline constexpr std::int16_t kObjectCurseOrb = 825;
inline constexpr std::int16_t kObjectHexSpring = 826;
inline constexpr std::int16_t kObjectTrapSeal = 827;
inline constexpr std::int16_t kObjectWater = 989;
inline constexpr std::int16_t kObjectPond = 990;
inline constexpr std::int16_t kObjectMask = 995;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectBubbleFlash = 2;
inline constexpr std::int32_t kEffectDust = 124;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
inline constexpr int kSoundPuff = 31;

// Own sounds.
inline constexpr int kSoundShotB = 0;
inline constexpr int kSoundShotBounce = 1;
inline constexpr int kSoundShotRebound = 2;
inline constexpr int kSoundSpray = 6;
inline constexpr int kSoundRock = 9;
inline constexpr int kSoundSplash = 10;
inline constexpr int kSoundSplashLow = 3;
inline constexpr int kSoundGather = 4;
inline constexpr int kSoundThrow = 5;
inline constexpr int kSoundWaveRun = 7;
inline constexpr int kSoundWave = 11;
inline constexpr int kSoundHop = 15;
inline constexpr int kSoundHopBack = 16;
inline constexpr int kSoundJump = 17;
inline constexpr int kSoundPond = 18;
inline constexpr int kSoundDash = 19;
inline constexpr int kSoundColumn = 20;
inline constexpr int kSoundSlam = 8;
inline constexpr int kSoundBubble = 30;
inline constexpr int kSoundCurse = 50;
inline constexpr int kSoundCurseBurst = 51;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The stance a frame carries in its first value: 0 standing, 1 the run, 2 crouched.
inline constexpr std::int16_t kStanceStanding = 0;
inline constexpr std::int16_t kStanceRun = 1;
inline constexpr std::int16_t kStanceCrouched = 2;

// A fighter in hit stun reads every frame as a body pivot this high.
inline constexpr std::int16_t kBodyPivotY = 106;

// Where the guard spark 998 shows: the standing guard high on the body, the crouched one low
// (the heights by stance, standing 148 and crouching 58).
inline constexpr GuardSparkPlacement kGuardSparkPlacement = {
    .standing = {40.0f, 148.0f}, .crouching = {40.0f, 58.0f}, .air = {50.0f, 121.0f}};

// The spell backdrop picture (spell 0 of the pattern's art).
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {0, 2};

// The music of her story's final stage, started as its last phase begins.
inline constexpr const char* kFinalMusic = "data/bgm/st36.ogg";

}  // namespace cradda
