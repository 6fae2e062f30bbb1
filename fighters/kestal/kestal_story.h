#pragma once

#include <cstdint>
#include <span>

#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_object.h"

// What Kestal's story programs share: the story actions' ids and the objects they make.
namespace kestal {

inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryHop = 701;
inline constexpr std::int16_t kStoryBladeLines = 710;
inline constexpr std::int16_t kStoryStarBombs = 720;
inline constexpr std::int16_t kStoryRunner = 730;
inline constexpr std::int16_t kStoryHeldBlade = 731;
inline constexpr std::int16_t kStoryTurret = 740;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryDrop = 795;
inline constexpr std::int16_t kStoryJumpIn = 796;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;

}  // namespace kestal
