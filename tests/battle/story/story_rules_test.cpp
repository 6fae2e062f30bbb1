/*
 * Pins down the story mode's rule functions with tables of inputs and expected results. They are
 * called directly with plain values, so no battle objects or fixture are needed.
 */
#include "battle/story/story_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryRulesTest, ResultScoreFollowsTheDamageTakenAndKeepsTheScoreWithoutDamage) {
    struct Case {
        std::int32_t damage;
        std::int32_t previous;
        std::int32_t score;
    };
    // The pairs sit on both sides of each limit: 5001 scores -3 but 5000 scores -2, and 2501
    // scores -2 but 2500 scores -1. With no damage the previous score is returned, so -2 stays -2.
    for (const Case& c :
         {Case{6000, 0, -3}, Case{5001, 0, -3}, Case{5000, 0, -2}, Case{2501, 0, -2},
          Case{2500, 0, -1}, Case{1, 0, -1}, Case{0, 0, 0}, Case{0, -2, -2}}) {
        EXPECT_EQ(StoryResultScore(c.damage, c.previous), c.score) << c.damage;
    }
}

TEST(StoryRulesTest, StageValuesChooseSlowMotionBannerIntermissionAndSpecialEnd) {
    struct Case {
        std::int8_t value;
        std::uint32_t slowFrames;
        std::int32_t banner;
        bool intermission;
        bool specialEnd;
    };
    // Values 3 to 5 repeat the slow motion and banners of 0 to 2 and add the special end. Only 10
    // starts an intermission, and the other values tried, including -1, choose nothing.
    for (const Case& c :
         {Case{0, 0, 22, false, false}, Case{1, 120, 18, false, false},
          Case{2, 180, 17, false, false}, Case{3, 0, 22, false, true},
          Case{4, 120, 18, false, true}, Case{5, 180, 17, false, true},
          Case{6, 0, kNoBanner, false, false}, Case{9, 0, kNoBanner, false, false},
          Case{10, 0, kNoBanner, true, false}, Case{-1, 0, kNoBanner, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.value));
        EXPECT_EQ(StoryRoundOverSlowFrames(c.value), c.slowFrames);
        EXPECT_EQ(StoryCardBeatenBanner(c.value), c.banner);
        EXPECT_EQ(StartsIntermission(c.value), c.intermission);
        EXPECT_EQ(IsSpecialEndValue(c.value), c.specialEnd);
    }
    EXPECT_EQ(IntermissionLabel(12), "Intermission12");
}

TEST(StoryRulesTest, ClosingSceneLabelByOutcome) {
    EXPECT_STREQ(StoryClosingLabel(false, false, false, 3), "Win");
    EXPECT_STREQ(StoryClosingLabel(false, false, true, 3), "Timeout");
    EXPECT_STREQ(StoryClosingLabel(true, false, false, 3), "Lose");
    // A timeout takes precedence over the stage: the same lost outcome on stage 6 still has a
    // label when time ran out.
    EXPECT_STREQ(StoryClosingLabel(true, true, false, 6), "Timeout");
    // Stage 6 has no losing scene: the game is over at once.
    EXPECT_EQ(StoryClosingLabel(true, false, false, 6), nullptr);
    EXPECT_STREQ(StoryClosingLabel(false, false, false, 6), "Win");
}

}  // namespace
