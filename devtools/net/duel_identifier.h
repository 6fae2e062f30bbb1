#pragma once

#include <array>
#include <cstdint>

// The join identifier of a game with the full data, so the duel's nodes meet the game's.
std::array<uint8_t, 16> DuelJoinIdentifier();
