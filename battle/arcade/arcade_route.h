#pragma once

#include <cstdint>
#include <deque>

// The arcade's opponents still to come, front first.
using ArcadeRoute = std::deque<std::int32_t>;

// Seven opponents drawn from the candidate pool without repeats, then the final pair. The
// full pool holds 14 fighters; with only this game's data (limited-data mode) it holds 7
// and the final pair is always 18, 19. Draws from the shared generator: one word per pick,
// and one more for the final pair outside limited-data mode.
ArcadeRoute DrawArcadeRoute(bool limitedData);

// The random cards a won match adds to the run's reward: 2 when the opponent won no round,
// else 1.
std::int32_t ArcadeMatchReward(std::uint8_t opponentRoundWins);

// An opponent that is the player's own fighter wears the second palette.
std::uint8_t OpponentPalette(std::int32_t opponent, std::int32_t player);
