#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/fighter_kit/action_steps.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"

// What Zandow's story programs share: their ids, the match difficulty that scales them and
// the story AI's words under their names.
namespace zandow {

// Story pattern actions and the scene actions the scenario events start.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryHop = 701;
inline constexpr std::int16_t kStoryFall = 704;
inline constexpr std::int16_t kStoryWalk = 705;
inline constexpr std::int16_t kStoryBackWalk = 706;
inline constexpr std::int16_t kStoryScatter = 710;
inline constexpr std::int16_t kStoryRingBurst = 711;
inline constexpr std::int16_t kStoryRockfall = 720;
inline constexpr std::int16_t kStoryConverge = 730;
inline constexpr std::int16_t kStorySwap = 732;
inline constexpr std::int16_t kStoryPattern740 = 740;
inline constexpr std::int16_t kStoryPattern750 = 750;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryJumpToPlace = 796;
inline constexpr std::int16_t kStoryDrop = 795;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;
inline constexpr std::int16_t kCarried = 139;

// Story objects.
inline constexpr std::int16_t kObjectStoryOrb = 900;
inline constexpr std::int16_t kObjectRockfall = 901;
inline constexpr std::int16_t kObjectConvergeShot = 902;
inline constexpr std::int16_t kObjectSwapMarker = 930;
inline constexpr std::int16_t kObjectDrift = 980;
inline constexpr std::int16_t kObjectStoryFollower = 990;
inline constexpr std::int16_t kObjectCarrier = 999;

inline constexpr int kDifficultyCount = fighter_kit::kStoryDifficultyCount;

// The last pattern card of the scatter (0-3); its orbs wait for the ring burst.
inline constexpr std::uint16_t kScatterPatternLast = 3;

// The story programs' difficulty tables and random offsets come from the kit.
using fighter_kit::ByDifficulty;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;

// The story actions (zandow_story_actions.cpp) and objects (zandow_story_objects.cpp,
// zandow_story_scene_objects.cpp).
std::span<const Zandow::Entry> StoryActions();
std::span<const ZandowObject::Entry> StoryObjects();
std::span<const ZandowObject::Entry> StorySceneObjects();

}  // namespace zandow
