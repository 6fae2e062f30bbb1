#pragma once

#include <cstdint>
#include <span>

#include "fighters/luddra/luddra.h"

// Luddra as a story opponent: the ids its story program, scenario events and story objects
// share.
namespace luddra {

inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryJump = 701;
inline constexpr std::int16_t kStoryDash = 707;
inline constexpr std::int16_t kStoryHopBack = 708;
inline constexpr std::int16_t kStoryDrawingVortex = 710;
inline constexpr std::int16_t kStorySprayingVortex = 711;
inline constexpr std::int16_t kStoryRockWave = 720;
inline constexpr std::int16_t kStoryGiant = 730;
inline constexpr std::int16_t kStoryMistChase = 740;
inline constexpr std::int16_t kStoryRising = 750;
inline constexpr std::int16_t kStoryRockRain = 751;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryDescent = 795;
inline constexpr std::int16_t kStoryLandingLeft = 797;
inline constexpr std::int16_t kStoryLandingRight = 798;

// The story objects.
inline constexpr std::int16_t kObjectDrawingVortex = 900;   // story action 710
inline constexpr std::int16_t kObjectSprayingVortex = 901;  // story action 711
inline constexpr std::int16_t kObjectStoryMass = 910;       // story action 720
inline constexpr std::int16_t kObjectStoryDebris = 920;     // story action 730
inline constexpr std::int16_t kObjectStoryFire = 921;       // story action 730
inline constexpr std::int16_t kObjectStoryMine = 930;       // story action 740
inline constexpr std::int16_t kObjectStoryBoulder = 940;    // story action 751
inline constexpr std::int16_t kObjectSpark = 999;           // the entrances, event 8

// Where the rock rain's boulder gathers: behind and above the fighter's head.
inline constexpr float kBehindHead = 10.0f;
inline constexpr float kAboveHead = 250.0f;

// The entrances' fan of eight sparks at (x, y + 100), each `speedBase` + R(`speedSpread`).
void SparkFan(Luddra& t, float speedBase, std::uint32_t speedSpread);

// The story action groups (luddra_story_entrances.cpp, luddra_story_vortices.cpp,
// luddra_story_rock_wave.cpp, luddra_story_giant.cpp, luddra_story_mist_chase.cpp).
std::span<const Luddra::Entry> StoryEntranceActions();
std::span<const Luddra::Entry> StoryVortexActions();
std::span<const Luddra::Entry> StoryRockWaveActions();
std::span<const Luddra::Entry> StoryGiantActions();
std::span<const Luddra::Entry> StoryMistChaseActions();
// The dash 707 and back hop 708 (luddra_story_dashes.cpp).
std::span<const Luddra::Entry> StoryDashActions();
// The rise 750 and rock rain 751 (luddra_story_rock_rain.cpp).
std::span<const Luddra::Entry> StoryRockRainActions();

// The story object groups (luddra_spark_objects.cpp, luddra_story_vortex_objects.cpp,
// luddra_story_mass_objects.cpp, luddra_story_mine_objects.cpp,
// luddra_story_boulder_objects.cpp).
std::span<const LuddraObject::Entry> SparkObjects();
std::span<const LuddraObject::Entry> StoryVortexObjects();
std::span<const LuddraObject::Entry> StoryMassObjects();
std::span<const LuddraObject::Entry> StoryMineObjects();
std::span<const LuddraObject::Entry> StoryBoulderObjects();

}  // namespace luddra
