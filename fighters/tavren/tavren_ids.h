#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"

// Action ids, object ids, effects and sounds that more than one of Tavren's files use.
namespace tavren {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouchDown = 1;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kPhaseBreak = 149;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kDashStop = 204;
inline constexpr std::int16_t kDashJumpUp = 211;
inline constexpr std::int16_t kDashJumpForward = 212;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kFlightLanding = 215;
inline constexpr std::int16_t kHomingFlight = 217;
inline constexpr std::int16_t kHitChainFinish = 669;
inline constexpr std::int16_t kStoryStand = 700;

// Object actions.
inline constexpr std::int16_t kObjectShot = 800;
inline constexpr std::int16_t kObjectOrb = 801;
inline constexpr std::int16_t kObjectDisc = 807;
inline constexpr std::int16_t kObjectColumn = 808;
inline constexpr std::int16_t kObjectCloseEffect = 848;
inline constexpr std::int16_t kObjectKnockDownEffect = 951;
inline constexpr std::int16_t kObjectGuardEffect = 998;
// The body-bound hit of the leaps (spell 614) and the rush skills.
inline constexpr std::int16_t kObjectBodyHit = 825;
// Sequences only, the textures of ribbon trails: 993 for the shot (and 993 - variant for the
// orbs), 992 for the sparks, the hovering orbs and the ball.
inline constexpr std::int16_t kObjectTrail = 993;
inline constexpr std::int16_t kObjectSparkTrail = 992;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectHighJump = 63;
inline constexpr std::int32_t kEffectDust = 124;
inline constexpr std::int32_t kEffectHighJumpDust = 123;
using common_action::kEffectPuff;
using common_action::kEffectPuffRing;
inline constexpr std::int32_t kEffectImpactSpark = 201;
inline constexpr std::int32_t kEffectGroundDust = 58;

// Shared sounds.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
using common_action::kSoundDash;

// Character sounds ("data/se/tavren/%03d.wav").
inline constexpr int kVoiceVolley = 0;
inline constexpr int kVoiceDisc = 1;
inline constexpr int kVoiceOrb = 2;
inline constexpr int kVoiceColumn = 3;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The fighter's rotation pivot above its feet.
inline constexpr std::int16_t kBodyPivotY = 85;

// The guard spark 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// The story opponent's break weights by pattern group and frame phase word; a break's end
// restarts every story word.
inline constexpr StoryArmourTable kStoryArmour = {
    .groups = {{{2.0f, 3.0f, 8.0f}},
               {{1.0f, 6.0f, 6.0f}},
               {{1.0f, 3.0f, 12.0f}},
               {{1.0f, 3.0f, 6.0f}}},
    .groupCount = 4,
    .clearedAiWords = kAllStoryAiWords,
};

// The music a chain of seven hits starts.
inline constexpr const char* kHitChainMusic = "data/bgm/st99.ogg";

}  // namespace tavren
