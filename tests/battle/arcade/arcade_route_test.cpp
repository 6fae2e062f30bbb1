/*
 * Checks the arcade route drawn from the shared random generator: its length, the ids in it, the
 * closing pair and how many random words the draw takes. The two route tests seed the generator,
 * draw a route and read one further word, which agrees with WordAfter only if the draw used
 * exactly the expected number. A last test covers the match rewards and the palette of a mirror
 * match.
 */
#include "battle/arcade/arcade_route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"

namespace {

// The generator's next word after `draws` words from `seed`.
std::uint32_t WordAfter(std::uint32_t seed, int draws) {
    // Seeding here throws away the generator's current state, so callers read their own next word
    // before they call this.
    SeedRandom(seed);
    for (int i = 0; i < draws; ++i) RandomU32();
    return RandomU32();
}

TEST(ArcadeRouteTest, TheSameSeedDrawsTheSameRouteFromTheFullPool) {
    const std::set<std::int32_t> pool = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 15, 16, 17};
    std::set<std::pair<std::int32_t, std::int32_t>> finals;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const ArcadeRoute route = DrawArcadeRoute(false);
        // Seven picks and one for the final pair, nothing more.
        const std::uint32_t next = RandomU32();
        EXPECT_EQ(next, WordAfter(seed, 8));
        ASSERT_EQ(route.size(), 9u);
        const std::set<std::int32_t> picked(route.begin(), route.begin() + 7);
        EXPECT_EQ(picked.size(), 7u);  // no opponent twice
        for (std::int32_t id : picked) EXPECT_TRUE(pool.count(id)) << id;
        const std::pair<std::int32_t, std::int32_t> final = {route[7], route[8]};
        EXPECT_TRUE(final == std::make_pair(18, 19) || final == std::make_pair(13, 14) ||
                    final == std::make_pair(8, 9));
        finals.insert(final);
        SeedRandom(seed);
        EXPECT_EQ(DrawArcadeRoute(false), route);
    }
    // Forty seeds have to reach all three closing pairs; a pair that ignored the seed would leave
    // one entry here.
    EXPECT_EQ(finals.size(), 3u);
}

TEST(ArcadeRouteTest, LimitedDataDrawsTheSevenPoolFightersInSomeOrderThenTheFixedFinalPair) {
    const std::vector<std::int32_t> pool = {0, 1, 3, 4, 15, 16, 17};
    std::set<ArcadeRoute> orders;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        const ArcadeRoute route = DrawArcadeRoute(true);
        const std::uint32_t next = RandomU32();
        // Seven words instead of eight, since the closing pair is fixed and costs no draw.
        EXPECT_EQ(next, WordAfter(seed, 7));
        ASSERT_EQ(route.size(), 9u);
        // Sorting removes the order, so equality with the pool proves both the right ids and that
        // none comes twice.
        std::vector<std::int32_t> first(route.begin(), route.begin() + 7);
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, pool);
        EXPECT_EQ(route[7], 18);
        EXPECT_EQ(route[8], 19);
        orders.insert(route);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST(ArcadeRouteTest, RewardsAndMirrorPalette) {
    EXPECT_EQ(ArcadeMatchReward(0), 2);  // won 2 to 0
    EXPECT_EQ(ArcadeMatchReward(1), 1);  // won 2 to 1
    EXPECT_EQ(OpponentPalette(4, 4), 1);
    EXPECT_EQ(OpponentPalette(4, 5), 0);
}

}  // namespace
