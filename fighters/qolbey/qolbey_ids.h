#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"

// Action ids, object ids, effects and sounds that more than one of Qolbey's files use.
namespace qolbey {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kStandUp = 3;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
// The spell that releases the orbiters; every other spell or story action (600 on) ends them.
inline constexpr std::int16_t kSpellOrbiters = 615;
inline constexpr std::int16_t kFirstSpellAction = 600;

// The spirit a B or C attack spends when it fires, and the delay before spirit returns.
inline constexpr std::int32_t kShotSpirit = 200;
inline constexpr std::int16_t kShotSpiritDelay = 45;
inline constexpr std::int16_t kLargeShotSpiritDelay = 60;

// Object actions.
inline constexpr std::int16_t kObjectShot = 800;
inline constexpr std::int16_t kObjectLargeShot = 801;
inline constexpr std::int16_t kObjectBomb = 802;
inline constexpr std::int16_t kObjectBeam = 803;
inline constexpr std::int16_t kObjectSparkle = 848;
inline constexpr std::int16_t kObjectAirShot = 804;
inline constexpr std::int16_t kObjectBurst = 807;
inline constexpr std::int16_t kObjectPuff = 810;
inline constexpr std::int16_t kObjectSkillShot = 811;
inline constexpr std::int16_t kObjectSwirl = 812;
inline constexpr std::int16_t kObjectRisingShot = 817;
inline constexpr std::int16_t kObjectSkillBomb = 820;
inline constexpr std::int16_t kObjectPillarCharge = 821;
inline constexpr std::int16_t kObjectFlask = 822;
inline constexpr std::int16_t kObjectVolley = 825;
inline constexpr std::int16_t kObjectLaser = 826;
inline constexpr std::int16_t kObjectStar = 827;
inline constexpr std::int16_t kObjectAura = 849;

// The guard spark stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Character sounds ("data/se/qolbey/%03d.wav").
inline constexpr int kVoiceShot = 0;
inline constexpr int kVoiceAirShot = 1;
inline constexpr int kVoiceLargeShot = 2;
inline constexpr int kVoiceBeam = 4;
inline constexpr int kVoiceRush = 5;
inline constexpr int kVoiceDash = 6;
inline constexpr int kVoiceThrow = 7;
inline constexpr int kVoiceVolley = 9;
inline constexpr int kVoiceLeap = 17;
inline constexpr int kVoiceLand = 18;
inline constexpr int kVoiceSkillShot = 26;
inline constexpr int kVoiceAuraRush = 28;
inline constexpr int kVoiceLaser = 29;
inline constexpr int kVoiceLaunch = 30;
inline constexpr int kVoiceStars = 34;
inline constexpr int kVoiceFlask = 36;

// The story opponent's armour: the break weights of its pattern groups by phase word.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.5f, 5.0f}}, {{1.0f, 4.0f, 7.0f}}, {{1.0f, 3.0f, 6.0f}}},
    .groupCount = 3,
    .clearedAiWords = kStoryAiWordsBesideFrameRoll,
};

}  // namespace qolbey
