// The seed search: the found seed's first draws are the wanted ones (kAnyDraw passing over
// one), a value its range cannot give fails instead of searching for ever.
#include "fighters/common/seed_for_draws.h"

#include <gtest/gtest-spi.h>

#include <vector>

namespace {

TEST(SeedForDraws, TheSeedsFirstDrawsAreTheWantedOnes) {
    const std::vector<std::vector<WantedDraw>> cases = {
        {{100, 0}},
        {{100, 99}},
        {{100, 50}, {100, 51}},
        {{30, kAnyDraw}, {2, 1}},
    };
    for (const std::vector<WantedDraw>& draws : cases) {
        SeedRandom(SeedForDraws(draws));
        for (const WantedDraw& d : draws) {
            const std::uint32_t drawn = RandomInt(d.range);
            if (d.value != kAnyDraw) {
                EXPECT_EQ(drawn, d.value) << "of " << d.range;
            }
        }
    }
}

TEST(SeedForDraws, AValueOutOfItsRangeFails) {
    EXPECT_NONFATAL_FAILURE(SeedForDraws({{100, 100}}), "never gives 100");
}

}  // namespace
