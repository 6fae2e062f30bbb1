#pragma once

#include <cstdint>

// Action ids, sounds and numbers that more than one of Kestal's files use.
namespace kestal {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;

// Object actions.
inline constexpr std::int16_t kObjectSlashWave = 800;
inline constexpr std::int16_t kObjectRingBlade = 801;
inline constexpr std::int16_t kObjectSkillBlade = 810;
inline constexpr std::int16_t kObjectRisingBlade = 811;
inline constexpr std::int16_t kObjectDashBlade = 812;
inline constexpr std::int16_t kObjectDashTrail = 813;
inline constexpr std::int16_t kObjectGroundWave = 815;
inline constexpr std::int16_t kObjectLongBlade = 817;
inline constexpr std::int16_t kObjectRingBlast = 818;
inline constexpr std::int16_t kObjectSpinningBlade = 820;
inline constexpr std::int16_t kObjectFlash = 821;
inline constexpr std::int16_t kObjectSparks = 822;
inline constexpr std::int16_t kObjectVolleyBullet = 823;
inline constexpr std::int16_t kObjectNormalEffect = 848;
inline constexpr std::int16_t kObjectDashCutMark = 850;
inline constexpr std::int16_t kObjectBurst = 851;
inline constexpr std::int16_t kObjectReplayRing = 852;
inline constexpr std::int16_t kObjectFlurry = 853;
inline constexpr std::int16_t kObjectBurstSecond = 854;
inline constexpr std::int16_t kObjectLongReplayRing = 855;
inline constexpr std::int16_t kObjectTrailCut = 856;
inline constexpr std::int16_t kObjectBlast = 857;
inline constexpr std::int16_t kObjectExecution = 858;
inline constexpr std::int16_t kObjectThrust = 862;
inline constexpr std::int16_t kObjectCompanion = 899;
inline constexpr std::int16_t kObjectBladeLine = 900;
inline constexpr std::int16_t kObjectStarBomb = 901;
inline constexpr std::int16_t kObjectRunner = 902;
inline constexpr std::int16_t kObjectTurretShot = 930;
inline constexpr std::int16_t kObjectSceneProp = 999;
// The cut-out mask's picture.
inline constexpr std::int16_t kObjectMaskPicture = 991;

// Contact results the programs test.
inline constexpr std::int32_t kCleanHit = 1;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectSkillFlash = 127;
inline constexpr std::int32_t kEffectDashFlash = 128;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Buttons as the attacks read them.
inline constexpr int kKestalButtonA = 0;
inline constexpr int kKestalButtonB = 1;
inline constexpr int kKestalButtonC = 2;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// Companion orders (the companion's part for each is in kestal_companion.cpp).
inline constexpr std::int16_t kOrderRing = 1;
inline constexpr std::int16_t kOrderLunge = 2;
inline constexpr std::int16_t kOrderTightRing = 3;
inline constexpr std::int16_t kOrderDash = 4;
inline constexpr std::int16_t kOrderRingBlast = 5;
inline constexpr std::int16_t kOrderVolley = 6;
inline constexpr std::int16_t kOrderArmouredDash = 7;
inline constexpr std::int16_t kOrderReverseVolley = 8;
inline constexpr std::int16_t kOrderTurret = 10;

// The spells whose replay the companion plays, and how late it plays the fighter.
inline constexpr std::int16_t kSpellShortReplay = 602;
inline constexpr std::int16_t kSpellLongReplay = 605;
inline constexpr int kReplayDelay = 10;

// The highest effective level of a skill card.
inline constexpr int kTopSkillLevel = 4;

}  // namespace kestal
