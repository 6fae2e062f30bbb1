/*
 * Pins the spirit rules with tables of inputs and expected amounts: what a lowered spirit maximum
 * gains, and what each level regenerates on a given frame.
 */
#include "battle/character/spirit_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(OrbRecoveryGain, GrowsAsOrbsAreLostAndIsFlatUnderWeatherEight) {
    struct Row {
        std::int16_t spiritMax;
        std::int32_t weather;
        std::int16_t gain;
    };
    // Weather 8 replaces the rising scale with 50, yet a maximum of 1000 still gains 0 under it.
    for (const Row& row :
         {Row{1000, 0, 0}, Row{800, 0, 5}, Row{600, 0, 7}, Row{400, 0, 10}, Row{200, 0, 18},
          Row{0, 0, 28}, Row{600, 8, 50}, Row{0, 8, 50}, Row{1000, 8, 0}, Row{400, 21, 10}}) {
        EXPECT_EQ(OrbRecoveryGain(row.spiritMax, row.weather), row.gain)
            << "spiritMax " << row.spiritMax << " weather " << row.weather;
    }
}

TEST(SpiritRegeneration, LevelsPayOutOnTheirFrames) {
    struct Row {
        std::int16_t level;
        std::uint32_t frame;
        std::int32_t weather;
        std::int32_t amount;
    };
    // Level 4 on frame 0 collects every bonus, 6 + 4 + 3 + 2 = 15, and weather 4 adds another 6 to
    // make 21. Level 9 pays the same 15 as level 4.
    for (const Row& row : {
             Row{0, 0, 0, 6},  Row{0, 0, 4, 12}, Row{1, 0, 0, 7},  Row{1, 1, 0, 6},
             Row{2, 0, 0, 9},  Row{2, 2, 0, 8},  Row{2, 1, 0, 6},  Row{3, 0, 0, 12},
             Row{3, 6, 0, 10}, Row{3, 4, 0, 11}, Row{3, 3, 0, 6},  Row{4, 0, 0, 15},
             Row{4, 2, 0, 10}, Row{4, 3, 0, 7},  Row{4, 4, 0, 13}, Row{4, 6, 0, 12},
             Row{4, 9, 0, 7},  Row{4, 1, 0, 6},  Row{4, 0, 4, 21}, Row{9, 0, 0, 15},
         }) {
        EXPECT_EQ(SpiritRegeneration(row.weather, row.level, row.frame), row.amount)
            << "level " << row.level << " frame " << row.frame << " weather " << row.weather;
    }
}

TEST(SpiritRegeneration, LevelFourAddsThirtyOneOverTwelveFrames) {
    std::int32_t total = 0;
    // Taking off the 6 paid on every frame leaves only the level's bonus.
    for (std::uint32_t f = 0; f < 12; ++f) total += SpiritRegeneration(0, 4, f) - 6;
    // Even frames 6 x 4, f mod 4 = 0 three times x 3, f mod 6 = 0 twice x 2, f mod 6 = 3 twice.
    EXPECT_EQ(total, 24 + 9 + 4 + 2);
}

}  // namespace
