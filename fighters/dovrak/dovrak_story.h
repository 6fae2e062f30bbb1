#pragma once

#include <cstdint>

#include "fighters/dovrak/dovrak.h"
#include "fighters/dovrak/dovrak_ids.h"

// Ids of Dovrak's story actions, which the story program, the scenario events and the story
// action files share.
namespace dovrak {

inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryJump = 701;
inline constexpr std::int16_t kStoryChains = 710;
inline constexpr std::int16_t kStoryDrop = 720;
inline constexpr std::int16_t kStoryBackflip = 721;
inline constexpr std::int16_t kStoryBarrage = 730;
inline constexpr std::int16_t kStoryBarrageLow = 731;
inline constexpr std::int16_t kStoryLeap = 740;
inline constexpr std::int16_t kStoryOrbStorm = 741;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryFallFromSky = 795;
inline constexpr std::int16_t kStoryEntranceFall = 796;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;

}  // namespace dovrak
