// The seed search the fighters' odds tables start from: the game's own generator, seeded
// with the seed found, draws the value asked for first.
#include "support/seed_for_draw.h"

#include <gtest/gtest.h>

namespace {
namespace seed_for_draw_test_local {

TEST(SeedForDraw, TheGeneratorsFirstDrawIsTheOneAskedFor) {
    struct Case {
        std::uint32_t range;
        std::uint32_t draw;
    };
    for (const Case& c : {Case{100, 0}, Case{100, 49}, Case{100, 99}, Case{3, 2}, Case{1000, 20}}) {
        SeedRandom(SeedWhoseFirstDraw(c.range, c.draw));
        EXPECT_EQ(RandomInt(c.range), c.draw) << c.range << " " << c.draw;
    }
}

}  // namespace seed_for_draw_test_local
}  // namespace
