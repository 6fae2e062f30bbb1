/*
 * Draws the opponents of an arcade run and sets the reward and palette rules for its matches. The
 * random choices come from the shared generator, so the same seed and data mode give the same
 * route only while the number and order of draws stay unchanged.
 */
#include "battle/arcade/arcade_route.h"

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace {

constexpr std::array<std::int32_t, 14> kFullPool = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 15, 16, 17};
constexpr std::array<std::int32_t, 7> kLimitedPool = {0, 1, 3, 4, 15, 16, 17};
// Equal to the size of the limited pool, which is therefore used up completely, in random order.
constexpr int kPoolPicks = 7;

struct FinalPair {
    std::int32_t first;
    std::int32_t second;
};
constexpr FinalPair kLimitedFinal = {18, 19};
constexpr std::array<FinalPair, 3> kFinalPairs = {{{18, 19}, {13, 14}, {8, 9}}};

}  // namespace

ArcadeRoute DrawArcadeRoute(bool limitedData) {
    std::vector<std::int32_t> pool;
    if (limitedData) {
        pool.assign(kLimitedPool.begin(), kLimitedPool.end());
    } else {
        pool.assign(kFullPool.begin(), kFullPool.end());
    }
    ArcadeRoute route;
    for (int pick = 0; pick < kPoolPicks; ++pick) {
        // The range shrinks with the pool: 14 down to 8 for the full pool, 7 down to 1 for the
        // limited one.
        const std::uint32_t i = RandomInt(static_cast<std::uint32_t>(pool.size()));
        route.push_back(pool[i]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const FinalPair final = limitedData ? kLimitedFinal : kFinalPairs[RandomInt(3)];
    route.push_back(final.first);
    route.push_back(final.second);
    return route;
}

std::int32_t ArcadeMatchReward(std::uint8_t opponentRoundWins) {
    return opponentRoundWins > 0 ? 1 : 2;
}

std::uint8_t OpponentPalette(std::int32_t opponent, std::int32_t player) {
    return opponent == player ? 1 : 0;
}
