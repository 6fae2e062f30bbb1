#pragma once

#include <cstdint>

#include "battle/character/guard_spark.h"
#include "battle/fighter_kit/spell_frame.h"

// Action ids, sounds and constants that more than one of Dovrak's files use.
namespace dovrak {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kBiteLifeDrain = 550;
inline constexpr std::int16_t kDiveRebound = 564;
inline constexpr std::int16_t kDrainSpell = 608;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;
inline constexpr std::int16_t kObjectHomingBullet = 801;
inline constexpr std::int16_t kObjectPuff = 810;
inline constexpr std::int16_t kObjectRushEffect = 811;
inline constexpr std::int16_t kObjectOrb = 815;
inline constexpr std::int16_t kObjectChain = 816;
inline constexpr std::int16_t kObjectLance = 817;
inline constexpr std::int16_t kObjectRiseEffect = 820;
inline constexpr std::int16_t kObjectRingShot = 821;
inline constexpr std::int16_t kObjectDiveEffect = 825;
inline constexpr std::int16_t kObjectStompWave = 826;
inline constexpr std::int16_t kObjectDisc = 827;
inline constexpr std::int16_t kObjectNormalEffect = 848;
inline constexpr std::int16_t kObjectPillar = 850;
inline constexpr std::int16_t kObjectBeam = 851;
inline constexpr std::int16_t kObjectSpinBurst = 852;
inline constexpr std::int16_t kObjectRisingPillar = 853;
inline constexpr std::int16_t kObjectPiercingShot = 854;
inline constexpr std::int16_t kObjectRushBurst = 855;
inline constexpr std::int16_t kObjectLeapBurst = 856;
inline constexpr std::int16_t kObjectSpellChain = 857;
inline constexpr std::int16_t kObjectDrainAura = 858;
inline constexpr std::int16_t kObjectShardFan = 859;
// The texture of the ribbon trails; the mask of the rising pillar's piece.
inline constexpr std::int16_t kObjectTrail = 991;
inline constexpr std::int16_t kObjectMask = 990;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// The skill cards (100 + index) whose levels the skills and their objects read; the index is
// also the skill's card index (the damage's skill level).
inline constexpr int kCardClaw = 0;
inline constexpr int kCardOrbs = 1;
inline constexpr int kCardRisingSlash = 2;
inline constexpr int kCardWallDive = 3;
inline constexpr int kCardRush = 4;
inline constexpr int kCardChain = 5;
inline constexpr int kCardThrownShot = 6;
inline constexpr int kCardStomp = 7;
inline constexpr int kCardShuttle = 8;
inline constexpr int kCardLances = 9;
inline constexpr int kCardBite = 10;
inline constexpr int kCardDisc = 11;

// Own sounds the objects play for the fighter.
inline constexpr int kSoundChainEnd = 17;

// Buttons as the attacks read them (index into heldCounts).
inline constexpr int kDovrakButtonA = 0;
inline constexpr int kDovrakButtonB = 1;
inline constexpr int kDovrakButtonC = 2;

// The spell backdrop (picture 6 of the fighter), renewed for 2 frames at a time.
inline constexpr int kSpellBackdropPicture = 6;
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop{kSpellBackdropPicture, 2};

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The guard effect in front of the guard stances: standing, crouching, in the air.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{
    {35.0f, 95.0f}, {55.0f, 55.0f}, {85.0f, 90.0f}, 1};

}  // namespace dovrak
