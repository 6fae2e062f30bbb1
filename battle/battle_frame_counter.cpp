/*
 * Defines the one shared frame count, which begins at zero.
 */
#include "battle/battle_frame_counter.h"

std::uint32_t BattleFrameCounter = 0;
