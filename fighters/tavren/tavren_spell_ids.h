/*
 * Numbers that tie the spell code together: entry tables bind an action id to its enter and update
 * functions, and objects compare their owner's action with a spell id to tell whether that spell
 * still runs. One object id can cover several looks, told apart by the part the object starts in.
 */
#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"

// Ids of Tavren's spell cards, their objects, sounds and effects.
namespace tavren {

// Spell actions (card 200 + n starts 600 + n on the ground, 650 + n in the air).
inline constexpr std::int16_t kSpellOrbPairs = 600;
inline constexpr std::int16_t kSpellOrbRing = 601;
inline constexpr std::int16_t kSpellBarrier = 604;
// While the owner's action has this id, object 856 follows the fighter; leaving it before tick 120
// of the field's part 1 starts the burst early.
inline constexpr std::int16_t kSpellField = 606;
inline constexpr std::int16_t kSpellBeams = 607;
inline constexpr std::int16_t kSpellBalls = 608;
inline constexpr std::int16_t kSpellHeldBarrier = 609;
inline constexpr std::int16_t kSpellGiantOrb = 610;
inline constexpr std::int16_t kSpellLeaps = 614;
inline constexpr std::int16_t kSpellHitChain = 619;
inline constexpr std::int16_t kSpellAirOrbPairs = 650;
inline constexpr std::int16_t kSpellAirOrbRing = 651;
// Card 207 in the air: 650 + 7, beside 607 on the ground.
inline constexpr std::int16_t kSpellAirBeams = 657;
inline constexpr std::int16_t kSpellAirBalls = 658;
inline constexpr std::int16_t kSystemCardModule = 695;
inline constexpr std::int16_t kSystemCardGuardDash = 696;

// Spell objects.
inline constexpr std::int16_t kObjectStopOrb = 850;
// Also the id of the barrier's own ripples, which are created with start part 3.
inline constexpr std::int16_t kObjectHeldBarrier = 852;
inline constexpr std::int16_t kObjectSlowOrb = 853;
inline constexpr std::int16_t kObjectLargeBarrier = 854;
inline constexpr std::int16_t kObjectField = 856;
inline constexpr std::int16_t kObjectWanderOrb = 857;
inline constexpr std::int16_t kObjectBall = 858;
inline constexpr std::int16_t kObjectGiantOrb = 859;
inline constexpr std::int16_t kObjectChainOrb = 869;
inline constexpr std::int16_t kObjectExplosionFlash = 890;
inline constexpr std::int16_t kObjectExplosionSpark = 891;

// Battle effects.
using common_action::kEffectDeclare;

// Shared sounds.
using common_action::kSoundDeclare;

// Character sounds ("data/se/tavren/%03d.wav").
inline constexpr int kVoiceLeap = 7;
inline constexpr int kVoiceOrbPair = 8;
inline constexpr int kVoiceField = 9;
inline constexpr int kVoiceHighLeap = 10;
inline constexpr int kVoiceBall = 11;
inline constexpr int kVoiceHeldBarrier = 12;
inline constexpr int kVoiceGiantOrb = 13;
inline constexpr int kVoiceBarrier = 22;
// Also played by a chain orb as it lights.
inline constexpr int kVoiceBeams = 23;
inline constexpr int kVoiceFinisher = 24;

}  // namespace tavren
