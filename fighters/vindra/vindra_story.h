#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_kit/action_steps.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_object.h"

// What Vindra's story programs share: their action and object ids and the match difficulty
// that scales them.
namespace vindra {

// The story actions the story program and the scenario events start, and the common story
// actions they lead into.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryFall = 704;
inline constexpr std::int16_t kStoryWalk = 705;
inline constexpr std::int16_t kStoryBackWalk = 706;
inline constexpr std::int16_t kStoryDash = 707;
inline constexpr std::int16_t kStoryHopBack = 708;
inline constexpr std::int16_t kStoryLanding = 709;
inline constexpr std::int16_t kStoryRing = 710;
inline constexpr std::int16_t kStoryJumpingRing = 711;
inline constexpr std::int16_t kStoryBurst = 720;
inline constexpr std::int16_t kStoryJumpingFans = 721;
inline constexpr std::int16_t kStoryVanish = 722;
inline constexpr std::int16_t kStoryKnifeWalls = 730;
inline constexpr std::int16_t kStoryKnifeCircle = 740;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryDropIn = 795;
inline constexpr std::int16_t kStorySceneJump = 796;
inline constexpr std::int16_t kStorySlideIn = 797;
inline constexpr std::int16_t kStoryVanishOff = 798;
inline constexpr std::int16_t kCarried = 139;

// Story objects: the bouncing ring knife, the holding ring with its bursts and fan knives,
// the wall and circle knives of the story time stops, the drift particle and the prop.
inline constexpr std::int16_t kObjectStoryRingKnife = 900;
inline constexpr std::int16_t kObjectStoryHoldingRing = 901;
inline constexpr std::int16_t kObjectWallKnife = 920;
inline constexpr std::int16_t kObjectCircleKnife = 930;
inline constexpr std::int16_t kObjectStoryDrift = 980;
inline constexpr std::int16_t kObjectScriptProp = 999;

// Vindra's sounds of the story actions (the thrown blades and the time stop are the spells').
inline constexpr int kOwnSoundVanish = 13;
inline constexpr int kOwnSoundKnifeWalls = 55;

// The story time stops last 60 frames.
inline constexpr std::int16_t kStoryStopFrames = 60;

// The story programs' difficulty tables come from the kit.
using fighter_kit::ByDifficulty;
using fighter_kit::StoryCpuDifficulty;

// The story actions (vindra_story_actions.cpp, vindra_story_time_stops.cpp,
// vindra_story_scenes.cpp) and objects (vindra_story_knife_objects.cpp,
// vindra_story_ring_objects.cpp, vindra_story_scene_objects.cpp).
std::span<const Vindra::Entry> StoryActions();
std::span<const Vindra::Entry> StoryTimeStopActions();
std::span<const Vindra::Entry> StorySceneActions();
std::span<const VindraObject::Entry> StoryKnifeObjects();
std::span<const VindraObject::Entry> StoryRingObjects();
std::span<const VindraObject::Entry> StorySceneObjects();

}  // namespace vindra
