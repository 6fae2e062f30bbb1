#include "frontend/character_select/select_lists.h"

#include <gtest/gtest.h>

#include "frontend/playerdata/score_data.h"

namespace {

constexpr int kFullStages[] = {0,  1,  2,  3,  4,  5,  10, 11, 12, 13,
                               14, 15, 16, 17, 18, 30, 31, 32, 33, 34};

// Progress with every fighter and stage open and a story cleared.
ScoreData Everything() {
    ScoreData score;
    for (uint8_t& available : score.versusAvailable) available = 1;
    for (int stage : kFullStages) score.availableStages.insert(stage);
    score.storyClearMask = 1;
    return score;
}

TEST(SelectLists, FullDataWithEverythingOpenFollowsTheTables) {
    const SelectLists lists = BuildSelectLists(false, false, Everything());
    const std::vector<int> roster{9,  8,  7,  6,  5,  4,  3,  2,  1,  0, 15,
                                  16, 17, 18, 19, 10, 11, 12, 13, 14, 20};
    EXPECT_EQ(lists.roster, roster);
    EXPECT_EQ(lists.RosterCount(), 20);
    ASSERT_EQ(lists.StageCount(), 21);
    EXPECT_EQ(lists.stages[0], kRandomStage);
    EXPECT_EQ(lists.stages[7], 10);
    // Own tracks in stage order, then the extra tracks of the rows that have one.
    const std::vector<int> extras_after{19, 18, 22, 21, 10, 11, 13, 15, 34};
    ASSERT_EQ(lists.MusicCount(), 21 + static_cast<int>(extras_after.size()));
    EXPECT_EQ(lists.music[0], 99);
    EXPECT_EQ(lists.music[7], 40);   // stage 10 plays 40
    EXPECT_EQ(lists.music[17], 30);  // stage 31 plays 30
    EXPECT_EQ(std::vector<int>(lists.music.begin() + 21, lists.music.end()), extras_after);
    EXPECT_EQ(lists.extras[17], 34);
    EXPECT_EQ(lists.extras[0], -1);
}

TEST(SelectLists, LimitedDataUsesTheShortTables) {
    const SelectLists lists = BuildSelectLists(true, false, Everything());
    EXPECT_EQ(lists.roster, (std::vector<int>{4, 3, 1, 0, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(lists.stages, (std::vector<int>{99, 10, 11, 13, 14, 30, 31, 32, 33, 34}));
    EXPECT_EQ(lists.music, (std::vector<int>{99, 40, 41, 42, 43, 31, 30, 32, 33, 35, 34}));
}

TEST(SelectLists, ProgressFiltersRowsOutsideNetworkPlay) {
    ScoreData score;
    score.versusAvailable[0] = 1;
    score.versusAvailable[15] = 1;
    score.availableStages = {10, 31};
    const SelectLists local = BuildSelectLists(false, false, score);
    EXPECT_EQ(local.roster, (std::vector<int>{0, 15, 20}));
    // A locked stage is in neither list; stage 31's extra track waits for a cleared story.
    EXPECT_EQ(local.stages, (std::vector<int>{99, 10, 31}));
    EXPECT_EQ(local.music, (std::vector<int>{99, 40, 30, 10}));
    EXPECT_EQ(local.extras, (std::vector<int>{-1, 10, -1}));

    score.storyClearMask = 4;
    EXPECT_EQ(BuildSelectLists(false, false, score).music, (std::vector<int>{99, 40, 30, 10, 34}));

    // Both peers of a network match build every row whatever their progress.
    const SelectLists network = BuildSelectLists(false, true, ScoreData{});
    EXPECT_EQ(network.roster.size(), 21u);
    EXPECT_EQ(network.StageCount(), 21);
    EXPECT_EQ(network.extras[17], 34);
}

}  // namespace
