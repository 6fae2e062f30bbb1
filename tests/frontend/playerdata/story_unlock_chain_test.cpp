// The chain of stories a player is offered: a new progress offers Heltor's story only;
// clearing it at any difficulty offers Ostlin's as well, and clearing Ostlin's offers
// Jaspet's; each clear is written at once and kept in the difficulty's bit.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenario_select/scenario_roster.h"
#include "frontend/system/game_system.h"
#include "support/temp_dir.h"

namespace {
namespace story_unlock_chain_test_local {

constexpr int kHeltor = 15, kOstlin = 16, kJaspet = 17;

class StoryUnlockChain : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        SetGameMode(kGameModeStory);
        SetReplayMode(kReplayOff);
    }
    std::vector<int> Offered(const ScoreData& score) const {
        return BuildScenarioRoster(kGameModeStory, score);
    }
    TempDir dir_;
    ScopedCurrentDir inDir_{dir_.Path()};
};

TEST_P(StoryUnlockChain, EachClearOffersTheNextStory) {
    const int difficulty = GetParam();
    ScoreData score;
    score.ApplyUnlockDefaults();
    score.loaded = 1;  // as after start-up: a progress never read is never written
    EXPECT_EQ(Offered(score), std::vector<int>{kHeltor});

    score.SetStoryCleared(kHeltor, difficulty);
    EXPECT_EQ(score.storyClearBits[kHeltor], 1 << difficulty);
    EXPECT_EQ(Offered(score), (std::vector<int>{kHeltor, kOstlin}));

    score.SetStoryCleared(kOstlin, difficulty);
    EXPECT_EQ(Offered(score), (std::vector<int>{kHeltor, kOstlin, kJaspet}));
    score.SetStoryCleared(kJaspet, difficulty);
    EXPECT_EQ(Offered(score), (std::vector<int>{kHeltor, kOstlin, kJaspet}));

    // The file holds the whole chain: read again, the same stories are offered.
    FinishPlayerFileSaves();
    ScoreData written;
    ASSERT_TRUE(ReadScoreFileFrom(kScoreFileName, &written));
    EXPECT_EQ(Offered(written), (std::vector<int>{kHeltor, kOstlin, kJaspet}));
    for (int character : {kHeltor, kOstlin, kJaspet}) {
        EXPECT_EQ(written.storyClearBits[character], 1 << difficulty) << character;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, StoryUnlockChain, testing::Values(0, 1, 2, 3));

}  // namespace story_unlock_chain_test_local
}  // namespace
