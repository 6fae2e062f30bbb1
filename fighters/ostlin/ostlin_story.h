#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/fighter_kit/action_steps.h"
#include "fighters/ostlin/ostlin.h"

// What Ostlin's story programs share: their action ids, the match difficulty that scales
// them and the story AI's words under their names.
namespace ostlin {

// The story pattern actions.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryJump = 702;
inline constexpr std::int16_t kStoryBackJump = 703;
inline constexpr std::int16_t kStoryDash = 707;
inline constexpr std::int16_t kStoryBackDash = 708;
inline constexpr std::int16_t kSpikeBarrage = 710;
inline constexpr std::int16_t kAirSpikeBarrage = 711;
inline constexpr std::int16_t kSpikeStorm = 712;
inline constexpr std::int16_t kGlide = 715;
inline constexpr std::int16_t kSpikeVolleys = 720;
inline constexpr std::int16_t kBombVolleys = 721;
inline constexpr std::int16_t kHover = 725;
inline constexpr std::int16_t kPoseFirst = 730;
inline constexpr std::int16_t kPoseSecond = 731;
inline constexpr std::int16_t kPoseThird = 732;
inline constexpr std::int16_t kPoseLast = 733;
inline constexpr std::int16_t kPhaseStart = 770;
// The scene actions the scenario events start.
inline constexpr std::int16_t kPacing = 780;
inline constexpr std::int16_t kSceneMoves = 788;
inline constexpr std::int16_t kSceneEntrance = 790;
inline constexpr std::int16_t kFlyOff = 791;
inline constexpr std::int16_t kDrop = 795;
inline constexpr std::int16_t kSceneJump = 796;
inline constexpr std::int16_t kDropInLeft = 797;
inline constexpr std::int16_t kDropInRight = 798;
inline constexpr std::int16_t kCarried = 139;

// Sounds: the fighter's volley sound, the shared drop thud and landing.
inline constexpr int kSoundVolley = 5;
inline constexpr int kSoundStoryDrop = 22;
inline constexpr int kSoundStoryLanding = 30;
inline constexpr std::int32_t kEffectTakeOff = 63;

inline constexpr int kDifficultyCount = fighter_kit::kStoryDifficultyCount;

// The story programs' difficulty tables and random offsets come from the kit.
using fighter_kit::ByDifficulty;
using fighter_kit::OpponentStanding;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;
using fighter_kit::StoryIdle;

// The story step and timer.
inline std::int16_t& StoryStep(Ostlin& t) {
    return t.storyAiVars[kStoryAiStep];
}
inline std::int16_t& StoryTimer(Ostlin& t) {
    return t.storyAiVars[kStoryAiTimer];
}

// An object 900 or 910 and its flash (part 4) with the same heading and speed.
void SpawnPair(Ostlin& t, std::int16_t id, float heading, float speed, float part, float x, float y,
               float flashX, float flashY);

// The groups of story actions, each in its own file.
std::span<const Ostlin::Entry> StoryBarrageActions();
std::span<const Ostlin::Entry> StoryVolleyActions();
std::span<const Ostlin::Entry> StorySceneActions();

}  // namespace ostlin
