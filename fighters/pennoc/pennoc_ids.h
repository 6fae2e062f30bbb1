#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"
#include "battle/object/common_object_ids.h"

// Action ids, object ids, effects and sounds that more than one of Pennoc's files use.
namespace pennoc {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;

// Object actions.
inline constexpr std::int16_t kObjectSpark = 800;
inline constexpr std::int16_t kObjectSweepUnit = 801;
inline constexpr std::int16_t kObjectWalkingUnit = 803;
inline constexpr std::int16_t kObjectWalkerShot = 804;
inline constexpr std::int16_t kObjectRelayUnit = 805;
inline constexpr std::int16_t kObjectRelayShot = 806;
inline constexpr std::int16_t kObjectRelayBeam = 807;
inline constexpr std::int16_t kObjectSentry = 810;
inline constexpr std::int16_t kObjectReturner = 811;
inline constexpr std::int16_t kObjectRingUnit = 812;
inline constexpr std::int16_t kObjectThrownUnit = 815;
inline constexpr std::int16_t kObjectLobbedUnit = 816;
inline constexpr std::int16_t kObjectWalkerUnit = 817;
inline constexpr std::int16_t kObjectDiver = 820;
inline constexpr std::int16_t kObjectSlasher = 821;
inline constexpr std::int16_t kObjectThrower = 822;
inline constexpr std::int16_t kObjectHomingRelay = 825;
inline constexpr std::int16_t kObjectRelayLaser = 827;
inline constexpr std::int16_t kObjectOrbiter = 830;
inline constexpr std::int16_t kObjectOrbiterBeam = 831;
inline constexpr std::int16_t kObjectBeamUnit = 834;
inline constexpr std::int16_t kObjectNormalUnit = 849;
inline constexpr std::int16_t kObjectSpellBurstUnit = 850;
inline constexpr std::int16_t kObjectSpellRingUnit = 851;
inline constexpr std::int16_t kObjectSpellBeamUnit = 852;
inline constexpr std::int16_t kObjectSpellHeavyBurstUnit = 853;
inline constexpr std::int16_t kObjectSpellTwinRingUnit = 854;
inline constexpr std::int16_t kObjectSpellOrbitBeamUnit = 855;
inline constexpr std::int16_t kObjectSpellLaserUnit = 856;
inline constexpr std::int16_t kObjectSpellCrossUnit = 857;
inline constexpr std::int16_t kObjectSteeredUnit = 858;
inline constexpr std::int16_t kObjectRelayLink = 859;
inline constexpr std::int16_t kObjectSpellSlasher = 860;
inline constexpr std::int16_t kObjectSpellWalker = 861;
inline constexpr std::int16_t kObjectStoryUnit = 900;
inline constexpr std::int16_t kObjectStoryShot = 901;
inline constexpr std::int16_t kObjectStoryPiece = 902;
inline constexpr std::int16_t kObjectStoryRing = 910;
inline constexpr std::int16_t kObjectStoryOrb = 920;
inline constexpr std::int16_t kObjectLargeUnit = 930;
inline constexpr std::int16_t kObjectLargeUnitBeam = 931;
inline constexpr std::int16_t kObjectLargeUnitNeedle = 932;
inline constexpr std::int16_t kObjectLargeUnitCharge = 933;
inline constexpr std::int16_t kObjectCardClock = 940;
inline constexpr std::int16_t kObjectClockPiece = 941;
inline constexpr std::int16_t kObjectClockExplosion = 942;
inline constexpr std::int16_t kObjectChargeParticle = 970;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectOwnerHitSpark = 200;
inline constexpr std::int32_t kEffectOwnerHitShard = 201;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
// Pennoc's own sounds.
inline constexpr int kOwnSoundShot = 0;
inline constexpr int kOwnSoundBeam = 1;
inline constexpr int kOwnSoundRelease = 2;
inline constexpr int kOwnSoundSentry = 4;
inline constexpr int kOwnSoundLaser = 13;

// The hit reactions (a unit's owner being hit) and the knocked-away units' fade.
inline constexpr std::int16_t kFirstHitAction = 50;
inline constexpr std::int16_t kLastHitAction = 149;
inline constexpr std::int32_t kKnockedAwayFade = 20;

// The relay laser's skill entry (slot 3, variant 2).
inline constexpr std::int8_t kLaserSkillIndex = 11;

// Buttons as the attacks read them (index into the held counts).
inline constexpr int kPennocButtonA = 0;
inline constexpr int kPennocButtonB = 1;
inline constexpr int kPennocButtonC = 2;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The relay table's size and the orbiters' most.
inline constexpr int kRelaySlots = 4;
inline constexpr std::int16_t kMostOrbiters = 3;

// The guard glow stands 60 ahead, at heights 110, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{
    .standing = {60.0f, 110.0f}, .crouching = {60.0f, 60.0f}, .air = {60.0f, 100.0f}};

// The story opponent's armour: pattern cards 0-11 take a quarter of the damage, 12-15 half
// and break without the unarmoured window; the break weight is 2, 3 on a frame marked 1 and
// 6 on one marked 2.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.0f, 6.0f}, 0.25f},
               {{2.0f, 3.0f, 6.0f}, 0.25f},
               {{2.0f, 3.0f, 6.0f}, 0.25f},
               {{2.0f, 3.0f, 6.0f}, 0.5f, true, false}},
    .groupCount = 4,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
};

}  // namespace pennoc
