#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"

// Ids of Heltor's spell cards, the system cards' actions, their objects, sounds and effects.
namespace heltor {

// Spell actions: card 200 + n starts 600 + n on the ground; card 201 starts 651 in the air.
inline constexpr std::int16_t kSpellStarSpiral = 600;
inline constexpr std::int16_t kSpellStarOrbs = 601;
inline constexpr std::int16_t kSpellStarBeams = 602;
inline constexpr std::int16_t kSpellBombs = 603;
inline constexpr std::int16_t kSpellPillarRows = 604;
inline constexpr std::int16_t kSpellCrash = 605;
inline constexpr std::int16_t kSpellCloud = 606;
inline constexpr std::int16_t kSpellRisingOrb = 607;
inline constexpr std::int16_t kSpellStream = 608;
inline constexpr std::int16_t kSpellLeapBeam = 611;
inline constexpr std::int16_t kSpellDropBomb = 612;
inline constexpr std::int16_t kSpellHopBomb = 613;
inline constexpr std::int16_t kSpellSetUpOnly15 = 615;
inline constexpr std::int16_t kSpellSetUpOnly19 = 619;
inline constexpr std::int16_t kSpellAirStarOrbs = 651;
inline constexpr std::int16_t kSystemCardModule = 695;
inline constexpr std::int16_t kSystemCardGuardDash = 696;

// Spell objects.
inline constexpr std::int16_t kObjectStarShot = 850;
inline constexpr std::int16_t kObjectChargingOrb = 851;
inline constexpr std::int16_t kObjectStarPoint = 852;
inline constexpr std::int16_t kObjectThrownBomb = 853;
inline constexpr std::int16_t kObjectPillarRows = 854;
inline constexpr std::int16_t kObjectShockwave = 855;
inline constexpr std::int16_t kObjectCloudOrb = 856;
inline constexpr std::int16_t kObjectRisingOrb = 857;
inline constexpr std::int16_t kObjectStreamParticle = 859;
inline constexpr std::int16_t kObjectRainbowEmitter = 860;
inline constexpr std::int16_t kObjectFallingBomb = 863;

// Battle effects.
using common_action::kEffectDeclare;
inline constexpr std::int32_t kEffectGroundBurst = 127;

// Shared sounds.
using common_action::kSoundDeclare;

// Character sounds ("data/se/heltor/%03d.wav").
inline constexpr int kVoiceBombDrop = 7;
inline constexpr int kVoiceBombLand = 8;
inline constexpr int kVoiceStream = 19;
inline constexpr int kVoiceLeapBack = 20;
inline constexpr int kVoiceBombThrow = 30;
inline constexpr int kVoiceBombBlast = 31;  // 31-34: the four outcomes of a thrown bomb
inline constexpr int kVoiceStarShot = 100;
inline constexpr int kVoiceStarOrb = 101;
inline constexpr int kVoiceOrbBurst = 102;
inline constexpr int kVoiceStarPoint = 103;
inline constexpr int kVoiceStarRing = 104;
inline constexpr int kVoicePillarWave = 105;
inline constexpr int kVoiceCrashBurst = 106;
inline constexpr int kVoiceCrashDrop = 107;
inline constexpr int kVoiceCrashLand = 108;
inline constexpr int kVoiceCloudOrb = 109;
inline constexpr int kVoiceCloudBullet = 110;
inline constexpr int kVoiceRisingOrb = 111;
inline constexpr int kVoiceGreatBody = 112;
inline constexpr int kVoiceGreatBlow = 113;
inline constexpr int kVoiceEmitter = 114;
inline constexpr int kVoiceLasers = 115;

// The objects of the story attacks and the scenario events (with the drift particle 980 and
// the gathering sparks 970 of the common ids).

inline constexpr std::int16_t kObjectSeeker = 900;
inline constexpr std::int16_t kObjectPod = 910;
inline constexpr std::int16_t kObjectGreatBodyFalling = 981;
inline constexpr std::int16_t kObjectEventPicture = 990;
inline constexpr std::int16_t kObjectMount = 999;
// Sequences only: the texture of the seeker bolt's companion trail.
inline constexpr std::int16_t kObjectBoltTrail = 992;

// The owner's scenario words that the falling body writes.
inline constexpr int kImpactWarningWord = 1;
inline constexpr int kImpactWord = 2;

inline constexpr int kVoicePodLanding = 52;
inline constexpr int kVoicePodBlast = 38;

}  // namespace heltor
