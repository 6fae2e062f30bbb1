#pragma once

#include <cstdint>
#include <span>

#include "fighters/pirrel/pirrel.h"

// Ids of Pirrel's story actions and objects, which the story program and the story action
// and object files share.
namespace pirrel {

inline constexpr std::int16_t kStoryHop = 701;
inline constexpr std::int16_t kStoryHighHop = 702;
inline constexpr std::int16_t kStoryWalk = 705;
inline constexpr std::int16_t kStoryBackWalk = 706;
inline constexpr std::int16_t kStoryMissiles = 710;
inline constexpr std::int16_t kStoryMirrorField = 725;
inline constexpr std::int16_t kStoryBeamFan = 726;
inline constexpr std::int16_t kStoryDecoys = 730;
inline constexpr std::int16_t kStoryDeclaration = 770;

inline constexpr std::int16_t kObjectStoryMissile = 900;
inline constexpr std::int16_t kObjectStoryShot = 910;
inline constexpr std::int16_t kObjectStoryMirrorField = 911;
inline constexpr std::int16_t kObjectStoryBeamFan = 912;
inline constexpr std::int16_t kObjectDecoy = 920;

// The missiles 710, the mirror field 725, the beam fan 726, the decoys 730 and the
// declaration 770 (pirrel_story_attacks.cpp).
std::span<const Pirrel::Entry> StoryAttackActions();
// The story missile 900 and shot 910 (pirrel_story_shot_objects.cpp), the decoys 920
// (pirrel_story_decoy_objects.cpp).
std::span<const PirrelObject::Entry> StoryShotObjects();
std::span<const PirrelObject::Entry> StoryDecoyObjects();

}  // namespace pirrel
