#pragma once

#include <cstdint>

#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"

// Action ids, object ids, sounds and constants that more than one of Morvath's files use.
namespace morvath {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kSkillCardUse = 690;
inline constexpr std::int16_t kHealingFieldSpell = 610;

// Objects.
inline constexpr std::int16_t kObjectShot = 800;
inline constexpr std::int16_t kObjectThrow = 801;
inline constexpr std::int16_t kObjectExplosive = 810;
inline constexpr std::int16_t kObjectTumbler = 811;
inline constexpr std::int16_t kObjectHeldBlast = 812;
inline constexpr std::int16_t kObjectPillar = 815;
inline constexpr std::int16_t kObjectOrb = 816;
inline constexpr std::int16_t kObjectHolding = 817;
inline constexpr std::int16_t kObjectPuff = 820;
inline constexpr std::int16_t kObjectCharge = 821;
inline constexpr std::int16_t kObjectBeam = 822;
inline constexpr std::int16_t kObjectStriker = 825;
inline constexpr std::int16_t kObjectDisc = 826;
inline constexpr std::int16_t kObjectRain = 827;
inline constexpr std::int16_t kObjectColumn = 830;
inline constexpr std::int16_t kObjectGroundPillar = 831;
inline constexpr std::int16_t kObjectArmourLight = 832;
inline constexpr std::int16_t kObjectFallingBody = 850;
inline constexpr std::int16_t kObjectStreamOrb = 851;
inline constexpr std::int16_t kObjectRiseOrb = 852;
inline constexpr std::int16_t kObjectBlastCore = 853;
inline constexpr std::int16_t kObjectCircle = 854;
inline constexpr std::int16_t kObjectSatellite = 855;
inline constexpr std::int16_t kObjectBarrier = 856;
inline constexpr std::int16_t kObjectSpiral = 857;
inline constexpr std::int16_t kObjectHealingField = 860;
inline constexpr std::int16_t kObjectWave = 861;
inline constexpr std::int16_t kObjectMass = 862;
inline constexpr std::int16_t kObjectCentre = 863;
inline constexpr std::int16_t kObjectCompanion = 890;
inline constexpr std::int16_t kObjectBody = 848;
inline constexpr std::int16_t kObjectFloorMask = 990;
inline constexpr std::int16_t kObjectShotTrail = 991;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectCardUsed = 71;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Buttons as the attacks read them (index into heldCounts).
inline constexpr int kMorvathButtonA = 0;
inline constexpr int kMorvathButtonB = 1;
inline constexpr int kMorvathButtonC = 2;

// The five skill slots: a skill's level is at index slot + 5 x variant.
inline constexpr int kSkillSlots = 5;
// The index of the armour skill 590's level.
inline constexpr int kArmourSkillIndex = 14;
// The index of the push skill 540's level.
inline constexpr int kPushSkillIndex = 2;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The guard spark stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// The story opponent's armour: pattern cards 0-3, 4-7 and 8-11 by the frame's phase word.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.0f, 6.0f}}, {{1.0f, 4.0f, 7.0f}}, {{1.0f, 3.0f, 6.0f}}},
    .groupCount = 3,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
};

}  // namespace morvath
