#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/object/common_object_ids.h"
#include "fighters/common/normal_input_conditions.h"

// Action ids, object ids, effects and sounds that more than one of Gorra's files use.
namespace gorra {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kStoryStand = common_action::kStoryStand;
// The story opponent's actions.
inline constexpr std::int16_t kStoryCarriedDash = 710;
inline constexpr std::int16_t kStoryGroundVolley = 720;
inline constexpr std::int16_t kStoryAirVolley = 721;
inline constexpr std::int16_t kStoryWalker = 730;
inline constexpr std::int16_t kStoryBarrage = 740;
inline constexpr std::int16_t kStoryDeclaration = 770;
// The scenes' actions.
inline constexpr std::int16_t kSceneTurnAndBurst = 791;
inline constexpr std::int16_t kSceneDropIn = 795;
inline constexpr std::int16_t kSceneDiveLeft = 797;
inline constexpr std::int16_t kSceneDiveRight = 798;

// Object actions.
inline constexpr std::int16_t kObjectStraightShot = 800;
inline constexpr std::int16_t kObjectTurningShot = 801;
// Left out (see the descriptor): an entry with nothing to run, which nothing creates.
inline constexpr std::int16_t kObjectUnusedShot = 803;
inline constexpr std::int16_t kObjectSlowingShot = 804;
inline constexpr std::int16_t kObjectSpinningShot = 807;
inline constexpr std::int16_t kObjectThrownShot = 810;
inline constexpr std::int16_t kObjectCurvingShot = 811;
inline constexpr std::int16_t kObjectRisingChain = 812;
inline constexpr std::int16_t kObjectRushTrail = 815;
inline constexpr std::int16_t kObjectTurningRushTrail = 816;
inline constexpr std::int16_t kObjectBackShot = 817;
inline constexpr std::int16_t kObjectHoverBody = 820;
inline constexpr std::int16_t kObjectShard = 821;
inline constexpr std::int16_t kObjectLeapShot = 822;
inline constexpr std::int16_t kObjectSeeker = 825;
inline constexpr std::int16_t kObjectAura = 826;
inline constexpr std::int16_t kObjectOrb = 827;
inline constexpr std::int16_t kObjectSlowWave = 850;
inline constexpr std::int16_t kObjectField = 851;
inline constexpr std::int16_t kObjectPushField = 852;
inline constexpr std::int16_t kObjectSpellBody = 853;
// Left out (see the descriptor): the turning shot of spell 604, which is not built.
inline constexpr std::int16_t kObjectSpellTurningShot = 854;
inline constexpr std::int16_t kObjectGroundRush = 855;
inline constexpr std::int16_t kObjectSpellStreak = 856;
inline constexpr std::int16_t kObjectSpellSparks = 857;
inline constexpr std::int16_t kObjectRainingSeeker = 858;
inline constexpr std::int16_t kObjectSpellRushTrail = 862;
inline constexpr std::int16_t kObjectSpellAura = 861;
inline constexpr std::int16_t kObjectCarrier = 900;
inline constexpr std::int16_t kObjectSweepingShot = 901;
inline constexpr std::int16_t kObjectWalker = 902;
inline constexpr std::int16_t kObjectBarrageShot = 903;
inline constexpr std::int16_t kObjectFlash = 990;
inline constexpr std::int16_t kObjectSceneBurst = 997;
// The texture of the streaks' ribbon trails (never spawned).
inline constexpr std::int16_t kObjectStreakTrail = 991;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectRushDust = 127;
inline constexpr std::int32_t kEffectLeapDust = 128;
inline constexpr std::int32_t kEffectWaveSpray = 129;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
// Gorra's own sounds.
inline constexpr int kOwnSoundShot = 0;
inline constexpr int kOwnSoundSpin = 1;
inline constexpr int kOwnSoundTurningShot = 2;
inline constexpr int kOwnSoundSlowingShot = 3;
inline constexpr int kOwnSoundRush = 5;
inline constexpr int kOwnSoundDive = 14;
inline constexpr int kOwnSoundPlunge = 15;
inline constexpr int kOwnSoundShotFired = 19;

// The interrupt hook's reasons of grounded attacks: standing, crouching.
inline constexpr std::int32_t kStandingReason = 0;
inline constexpr std::int32_t kCrouchingReason = 1;
// The spirit a B or C attack needs and spends (the shared input rows test the same amount).
using normal_input::kShotSpirit;

// The guard flash stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// Body pivot of every frame.
inline constexpr std::int16_t kBodyPivotY = 101;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

}  // namespace gorra
