#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"
#include "battle/object/common_object_ids.h"

// Action ids, object ids, effects and sounds that more than one of Heltor's files use.
namespace heltor {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kBackDash = 201;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kFlightLanding = 215;
inline constexpr std::int16_t kSpellGrid = 610;

inline constexpr std::int16_t kDashStop = 204;

// Object actions.
inline constexpr std::int16_t kObjectReleaseShot = 800;
inline constexpr std::int16_t kObjectChargeShot = 805;
inline constexpr std::int16_t kObjectSplitOrb = 806;
inline constexpr std::int16_t kObjectRingColumn = 807;
inline constexpr std::int16_t kObjectRisingPillar = 808;
inline constexpr std::int16_t kObjectSpark = 848;
// Sequences only: the floor mask that hides the rising pillar below the ground.
inline constexpr std::int16_t kObjectFloorMask = 995;
// Sequences only: the texture of the release shot's ribbon trail.
inline constexpr std::int16_t kObjectShotTrail = 991;
inline constexpr std::int16_t kObjectStreak = 950;
inline constexpr std::int16_t kObjectCooldownGauge = 996;

// The guard sparks stand 57 ahead, at heights 94, 60 and 100 by stance: a pair spinning
// against each other.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{.count = 2};

// Battle effects.
inline constexpr std::int32_t kEffectDust = 124;
inline constexpr std::int32_t kEffectPuffAhead = 125;
inline constexpr std::int32_t kEffectPuffBelow = 126;

inline constexpr std::int32_t kEffectCharge = 62;

// Shared sounds.
using common_action::kSoundDash;
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Character sounds ("data/se/heltor/%03d.wav").
inline constexpr int kVoiceShot = 0;
inline constexpr int kVoiceRelease = 1;
inline constexpr int kVoiceThrow = 2;
inline constexpr int kVoiceGrow = 3;
inline constexpr int kVoiceRumble = 4;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// Buttons as the attacks read them.
inline constexpr int kHeltorButtonA = 0;
inline constexpr int kHeltorButtonB = 1;
inline constexpr int kHeltorButtonC = 2;

// The story opponent's armour: the break weights of its pattern groups by phase word.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.5f, 5.0f}}, {{1.0f, 4.0f, 7.5f}}},
    .groupCount = 2,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
};

}  // namespace heltor
