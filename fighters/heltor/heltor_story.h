#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/heltor/heltor.h"

// What Heltor's story programs share: the story actions' ids, the match difficulty that
// scales them, the hand point of the fighter's frame, the gathering sparks and the story
// words under their names.
namespace heltor {

// Story actions: the pattern attacks, the phase start and the scene actions.
inline constexpr std::int16_t kStoryIdle = 700;
inline constexpr std::int16_t kStoryJump = 701;
inline constexpr std::int16_t kStoryDashForward = 707;
inline constexpr std::int16_t kStoryDashBack = 708;
inline constexpr std::int16_t kStorySeekerVolley = 710;
inline constexpr std::int16_t kStoryAirSeekerVolley = 711;
inline constexpr std::int16_t kStoryPodVolley = 720;
inline constexpr std::int16_t kStoryAirPodFan = 721;
inline constexpr std::int16_t kStoryPhaseStart = 770;
inline constexpr std::int16_t kStoryLeapAndWalk = 780;
inline constexpr std::int16_t kStoryPoseChain = 788;
inline constexpr std::int16_t kStoryDropOntoStage = 790;
inline constexpr std::int16_t kStoryFlyOff = 791;
inline constexpr std::int16_t kStoryDropIn = 795;
inline constexpr std::int16_t kStoryLeapToRight = 796;
inline constexpr std::int16_t kStoryRunInFromLeft = 797;
inline constexpr std::int16_t kStoryRunInFromRight = 798;
inline constexpr std::int16_t kHeldPose = 139;

inline constexpr int kSoundStoryDash = 31;
inline constexpr int kVoiceStoryRunIn = 5;
inline constexpr int kVoicePods = 30;
inline constexpr int kVoiceSeekers = 35;
inline constexpr int kVoiceQuake = 200;
inline constexpr int kVoiceBodyFalls = 201;
inline constexpr int kVoiceImpact = 202;
inline constexpr std::int32_t kEffectLeap = 63;

inline constexpr float kStageCentre = 640.0f;
inline constexpr int kDifficultyCount = fighter_kit::kStoryDifficultyCount;
// The owner's scenario word that the great body's event sets once per round.
inline constexpr int kImpactStartedWord = 0;

// The story programs' difficulty tables and random offsets come from the kit.
using fighter_kit::ByDifficulty;
using fighter_kit::OpponentStanding;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;
using fighter_kit::StoryIdle;

struct Point {
    float x, y;
};
// The point `d` out along the heading `a` (degrees, up negative) from the hand.
Point AlongFromHand(const Heltor& h, float a, float d);
// One gathering spark 970 around the hand.
void Spark(Heltor& h);
// The dust trail of the dashes, with facing `g`.
void Trail(Heltor& h, std::int8_t g);

// The story words.
inline std::int16_t& StoryTimer(Heltor& h) {
    return h.aiTimer();
}
inline std::int16_t& StoryStep(Heltor& h) {
    return h.aiStep();
}

// The story action groups (heltor_story_attacks.cpp, heltor_story_scenes.cpp).
std::span<const Heltor::Entry> StoryAttackActions();
std::span<const Heltor::Entry> StorySceneActions();

}  // namespace heltor
