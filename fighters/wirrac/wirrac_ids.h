#pragma once

#include <cstdint>

#include "battle/character/guard_spark.h"
#include "battle/fighter_kit/spell_frame.h"

// Action ids, sounds and constants that more than one of Wirrac's files use.
namespace wirrac {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kForwardDash = 200;

// Object actions.
inline constexpr std::int16_t kObjectBullet = 800;
inline constexpr std::int16_t kObjectRingBullet = 801;
inline constexpr std::int16_t kObjectVolleyShot = 807;
inline constexpr std::int16_t kObjectWave = 810;
inline constexpr std::int16_t kObjectRubble = 811;
inline constexpr std::int16_t kObjectBlade = 812;
inline constexpr std::int16_t kObjectStone = 815;
inline constexpr std::int16_t kObjectShard = 816;
inline constexpr std::int16_t kObjectBlock = 817;
inline constexpr std::int16_t kObjectEmitter = 820;
inline constexpr std::int16_t kObjectJaw = 821;
inline constexpr std::int16_t kObjectBolt = 824;
inline constexpr std::int16_t kObjectSweep = 822;
inline constexpr std::int16_t kObjectMote = 825;
inline constexpr std::int16_t kObjectDustRing = 827;
inline constexpr std::int16_t kObjectAura = 848;
inline constexpr std::int16_t kObjectLongWave = 850;
inline constexpr std::int16_t kObjectExplosion = 851;
inline constexpr std::int16_t kObjectColumn = 852;
inline constexpr std::int16_t kObjectShock = 853;
inline constexpr std::int16_t kObjectGreatBeam = 854;
inline constexpr std::int16_t kObjectFallAura = 855;
inline constexpr std::int16_t kObjectArmourAura = 856;
inline constexpr std::int16_t kObjectTurret = 857;
inline constexpr std::int16_t kObjectStrikeOverlay = 858;
inline constexpr std::int16_t kObjectOrb = 859;
inline constexpr std::int16_t kObjectFloorMask = 990;

// Parts of the multi-purpose objects.
inline constexpr float kBulletSingle = 0.0f;
inline constexpr float kBulletMultiHit = 4.0f;
inline constexpr float kBulletHeavy = 6.0f;
inline constexpr float kRingBulletShot = 0.0f;
inline constexpr float kRingBulletFlash = 2.0f;
inline constexpr float kRingBulletBurst = 4.0f;
inline constexpr float kAuraOrbit = 0.0f;
inline constexpr float kAuraDust = 1.0f;
inline constexpr float kAuraHeld = 2.0f;
inline constexpr float kAuraOtherDust = 3.0f;
inline constexpr float kEmitterPart = 3.0f;
inline constexpr float kArmourAuraPart = 0.0f;
inline constexpr float kArmourDustPart = 1.0f;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectWaveSplash = 127;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Own sounds.
inline constexpr int kSoundBullet = 0;
inline constexpr int kSoundRing = 1;
inline constexpr int kSoundStamp = 2;
inline constexpr int kSoundWave = 10;
inline constexpr int kSoundStoneDrop = 11;
inline constexpr int kSoundEmitter = 13;

// Buttons as the attacks read them (index into heldCounts).
inline constexpr int kWirracButtonA = 0;
inline constexpr int kWirracButtonB = 1;
inline constexpr int kWirracButtonC = 2;

// The spell backdrop (picture 2 of the fighter), renewed for 2 frames at a time.
inline constexpr int kSpellBackdropPicture = 2;
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop{kSpellBackdropPicture, 2};

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The guard flash 57 ahead of the guard stances: standing 94 up, crouching 60, in the air
// 100.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{
    {57.0f, 94.0f}, {57.0f, 60.0f}, {57.0f, 100.0f}, 1};

// The music of the second stage his story's final battle moves to.
inline constexpr const char* kSecondStageMusic = "data/bgm/st06.ogg";

}  // namespace wirrac
