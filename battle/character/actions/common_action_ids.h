/*
 * Names the numbers that the common action code passes to SetAction, PlayCommonSound and
 * CreateEffect. The groups are separate number spaces, so 71 is both an air hit action and a card
 * effect. Action ids below 800 also index the lookup table behind FindCommonAction, which aborts
 * if two entries claim one id. The entry tables write their ranges as plain numbers, so changing
 * an action id here also means changing the matching range there.
 */
#pragma once

#include <cstdint>

#include "battle/object/common_object_ids.h"

// Action ids, shared sounds and battle effects of the common fighter actions.
namespace common_action {

// Actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kAirHit = 71;
inline constexpr std::int16_t kWallSlam = 76;
inline constexpr std::int16_t kWallBounce = 78;
inline constexpr std::int16_t kGroundBounce = 89;
// Reached from the set-up of 97 when downCounters[1] is above 0. It shares the per-frame program
// of 97 but has no set-up of its own.
inline constexpr std::int16_t kKnockedDownShort = 96;
inline constexpr std::int16_t kKnockedDown = 97;
inline constexpr std::int16_t kWakeUp = 98;
inline constexpr std::int16_t kKnockedOut = 99;
// 197 and 198 replace 199 at the end of wake-up 98 when a roll was chosen.
inline constexpr std::int16_t kRollForward = 197;
inline constexpr std::int16_t kRollBack = 198;
inline constexpr std::int16_t kGetUp = 199;
// 208, 209 and 210 take over from the jumps 6, 7 and 8 in that order.
inline constexpr std::int16_t kHighJumpUp = 208;
inline constexpr std::int16_t kHighJumpForward = 209;
inline constexpr std::int16_t kHighJumpBack = 210;
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryFall = 704;
inline constexpr std::int16_t kStoryLanding = 709;
inline constexpr std::int16_t kStoryWait = 789;

// Shared sounds.
inline constexpr int kSoundImpact = 22;
inline constexpr int kSoundDeclare = 23;  // a spell card declared
inline constexpr int kSoundStrike = 29;
inline constexpr int kSoundLanding = 30;
inline constexpr int kSoundDash = 31;
inline constexpr int kSoundCardResource = 56;
inline constexpr int kSoundCardRush = 72;
inline constexpr int kSoundTimeStop = 73;

// Battle effects.
inline constexpr std::int32_t kEffectWallImpact = 38;
inline constexpr std::int32_t kEffectGroundDust = 58;
inline constexpr std::int32_t kEffectWallDust = 59;
inline constexpr std::int32_t kEffectAirRecovery = 61;
inline constexpr std::int32_t kEffectEntrance = 63;
inline constexpr std::int32_t kEffectGuardCancel = 69;
inline constexpr std::int32_t kEffectWeatherCard = 70;
inline constexpr std::int32_t kEffectCardUsed = 71;
inline constexpr std::int32_t kEffectLimitFlash = 112;
inline constexpr std::int32_t kEffectDeclare = 115;
inline constexpr std::int32_t kEffectPuff = 125;           // the launch puff of dashes
inline constexpr std::int32_t kEffectPuffRing = 126;       // and its ring
inline constexpr std::int32_t kEffectCardLevelBase = 130;  // + the new level
inline constexpr std::int32_t kEffectInvulnerableGlow = 135;
inline constexpr std::int32_t kEffectInvulnerableSparks = 136;
inline constexpr std::int32_t kEffectLimitRing = 137;
inline constexpr std::int32_t kEffectCardRush = 138;
inline constexpr std::int32_t kEffectSuperMode = 139;
inline constexpr std::int32_t kEffectRegenGround = 150;
inline constexpr std::int32_t kEffectRegen = 151;
inline constexpr std::int32_t kEffectGaugeGround = 152;
inline constexpr std::int32_t kEffectGauge = 153;
inline constexpr std::int32_t kEffectSpiritGround = 154;
inline constexpr std::int32_t kEffectSpirit = 155;
inline constexpr std::int32_t kEffectImpactSpark = 201;

// Effect layers.
inline constexpr int kLayerFront = 1;
// EffectAt casts the layer to an unsigned byte, so CreateEffect receives -1 as 255.
inline constexpr int kLayerBack = -1;

}  // namespace common_action
