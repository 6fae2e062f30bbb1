/*
 * Drives the result screen frame by frame against a fake front end that records the cards awarded.
 * Start opens the screen, Update moves it on and returns false once it has closed, and Advance
 * dismisses it, but only while it waits in phase 2. Three tallies shape both the ranks stamped and
 * the chance of a card.
 */
#include "script/scenario/story_result_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "support/fake_front_end.h"

namespace {

int RandomAwards(const FakeFrontEnd& frontEnd) {
    return static_cast<int>(
        std::count(frontEnd.calls.begin(), frontEnd.calls.end(), std::string("award random")));
}

// Runs the screen until it waits for the player; the frames it took.
int RunToWaiting(StoryResultScreen* screen) {
    int frames = 0;
    while (screen->phase != 2 && frames < 1000) {
        screen->Advance();  // too early: ignored
        screen->Update();
        ++frames;
    }
    return frames;
}

TEST(StoryResultScreenTest, TalliesNeverFallBelowZeroAndSurviveAReset) {
    StoryResultScreen screen;
    screen.AddScores(-3, -1, 2);
    // Each tally starts at 3, so the deltas give 3 - 3 = 0, 3 - 1 = 2 and 3 + 2 = 5. Reset keeps
    // such values; ResetValues puts back the 3.
    EXPECT_EQ(screen.tallies, (std::array<std::int32_t, 3>{0, 2, 5}));
    screen.AddScores(-1, -5, -2147483647);
    EXPECT_EQ(screen.tallies, (std::array<std::int32_t, 3>{0, 0, 0}));
    screen.Reset();
    EXPECT_EQ(screen.tallies, (std::array<std::int32_t, 3>{0, 0, 0}));
    screen.ResetValues();
    EXPECT_EQ(screen.tallies, (std::array<std::int32_t, 3>{3, 3, 3}));
}

TEST(StoryResultScreenTest, RowsFinishSlidingInWhateverIsPressedThenTheScreenClosesAfterAnAdvance) {
    FakeFrontEnd frontEnd;
    StoryResultScreen screen;
    EXPECT_FALSE(screen.Update());
    screen.Start();
    // 31 frames of fade-in, 76 of rows sliding in.
    EXPECT_EQ(RunToWaiting(&screen), 31 + 76);
    EXPECT_EQ(screen.dimAlpha, 255);
    EXPECT_EQ(RandomAwards(frontEnd), 0);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(screen.Update());
    EXPECT_EQ(screen.phase, 2);
    screen.AddScores(-1, -2, -3);
    screen.Advance();
    EXPECT_EQ(screen.phase, 3);
    int frames = 0;
    while (screen.Update()) ++frames;
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(screen.active, 0);
    // AddScores had left 2, 1 and 0; closing the screen restores 3 for the next result.
    EXPECT_EQ(screen.tallies, (std::array<std::int32_t, 3>{3, 3, 3}));
}

TEST(StoryResultScreenTest, EachTallyAwardsACardWithItsChanceInThree) {
    FakeFrontEnd frontEnd;
    StoryResultScreen screen;
    const struct {
        std::array<std::int32_t, 3> deltas;
        int minimum;
        int maximum;
    } cases[] = {{{0, 0, 0}, 300, 300}, {{-3, -3, -3}, 0, 0}, {{-1, -2, -3}, 70, 130}};
    // A tally of n awards a card n times in 3. The last case leaves 2, 1 and 0, so a run gives 2/3
    // + 1/3 + 0 = 1 card on average and 100 runs about 100, hence the bounds 70 and 130. Each
    // close restores the tallies, so the deltas apply afresh in every run.
    for (const auto& c : cases) {
        frontEnd.calls.clear();
        SeedRandom(12345);
        for (int run = 0; run < 100; ++run) {
            screen.AddScores(c.deltas[0], c.deltas[1], c.deltas[2]);
            screen.Start();
            RunToWaiting(&screen);
            screen.Advance();
            while (screen.Update()) {
            }
        }
        EXPECT_GE(RandomAwards(frontEnd), c.minimum);
        EXPECT_LE(RandomAwards(frontEnd), c.maximum);
    }
}

TEST(StoryResultScreenTest, ANonZeroRankLandsFromThreeTimesItsSizeAndZeroFadesIn) {
    StoryResultScreen screen;
    screen.AddScores(0, -3, 0);
    // Tally 0 is 3 and tally 1 is 0 here. The first rank shrinks from scale 3 to 1, while the
    // second keeps scale 1 and its alpha byte rises from 00 to FF.
    screen.StampRank(0, 0);
    screen.StampRank(1, 0);
    EXPECT_FLOAT_EQ(screen.rankScales[0], 3.0f);
    EXPECT_EQ(screen.rankColours[0], 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(screen.rankScales[1], 1.0f);
    EXPECT_EQ(screen.rankColours[1], 0x00FFFFFFu);
    screen.StampRank(0, 40);
    screen.StampRank(1, 40);
    EXPECT_FLOAT_EQ(screen.rankScales[0], 1.0f);
    EXPECT_EQ(screen.rankColours[1], 0xFFFFFFFFu);
}

}  // namespace
