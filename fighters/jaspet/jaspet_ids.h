#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"
#include "battle/object/common_object_ids.h"

// Action ids, object ids, effects and sounds that more than one of Jaspet's files use.
namespace jaspet {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kBackDash = 201;
inline constexpr std::int16_t kDashStop = 204;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kCrouchA = 303;
inline constexpr std::int16_t kJumpDownA = 308;
inline constexpr std::int16_t kComboFourthForward = 323;
inline constexpr std::int16_t kDashC = 418;

// Object actions.
inline constexpr std::int16_t kObjectFlash = 800;
inline constexpr std::int16_t kObjectShot = 801;
inline constexpr std::int16_t kObjectBlast = 802;
inline constexpr std::int16_t kObjectOrb = 805;
inline constexpr std::int16_t kObjectHomingOrb = 806;
inline constexpr std::int16_t kObjectChargeGlow = 810;
inline constexpr std::int16_t kObjectSkillShot = 811;
inline constexpr std::int16_t kObjectHandOrb = 812;
inline constexpr std::int16_t kObjectThrustWave = 815;
inline constexpr std::int16_t kObjectBlastGlow = 816;
inline constexpr std::int16_t kObjectPowerGlow = 817;
inline constexpr std::int16_t kObjectImpactRing = 820;
inline constexpr std::int16_t kObjectGroundWave = 821;
inline constexpr std::int16_t kObjectSurge = 822;
inline constexpr std::int16_t kObjectHandBurst = 825;
inline constexpr std::int16_t kObjectSeeker = 826;
inline constexpr std::int16_t kObjectArcShot = 827;
inline constexpr std::int16_t kObjectDust = 848;
inline constexpr std::int16_t kObjectAura = 850;
inline constexpr std::int16_t kObjectSpiral = 851;
inline constexpr std::int16_t kObjectChargedOrb = 852;
inline constexpr std::int16_t kObjectChargedBeam = 853;
inline constexpr std::int16_t kObjectBloom = 854;
inline constexpr std::int16_t kObjectStrikeBloom = 855;
inline constexpr std::int16_t kObjectStreak = 856;
inline constexpr std::int16_t kObjectFountain = 857;
inline constexpr std::int16_t kObjectComet = 858;
inline constexpr std::int16_t kObjectMark = 859;
inline constexpr std::int16_t kObjectSpellGlow = 861;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectImpact = 58;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
// Jaspet's own sounds.
inline constexpr int kOwnSoundImpact = 15;

// Buttons as the attacks read them.
inline constexpr int kJaspetButtonA = 0;
inline constexpr int kJaspetButtonB = 1;
inline constexpr int kJaspetButtonC = 2;

// The guard spark stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// A counter-hit count of 2 or more is the power spell's (the power-up skill sets 1).
inline constexpr std::int16_t kSpellCounterHits = 2;

// The power-up skill's index into the skill levels.
inline constexpr int kPowerUpSkillIndex = 9;

// The dash B and C start at 15 and brake by 0.5 a frame.
inline constexpr float kDashAttackSpeed = 15.0f;
inline constexpr float kDashAttackBrake = 0.5f;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The story opponent's armour: the break weights of its pattern groups by phase word.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 4.0f, 7.5f}}, {{1.0f, 3.0f, 6.0f}}},
    .groupCount = 2,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
};

}  // namespace jaspet
