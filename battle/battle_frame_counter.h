#pragma once

#include <cstdint>

// Frames of the fight since the match reset; fighter rules that run every n frames read it.
extern std::uint32_t BattleFrameCounter;
