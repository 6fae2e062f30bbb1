// The versus match's music: opened on the game thread as the intro ends, the one way it starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "versus_match_fixture.h"

TEST_F(VersusMatchTest, TheMusicStartsOnceAsTheIntroEnds) {
    StartMatch();
    // Nothing opens while the match is set up (on the loader thread in the game).
    EXPECT_TRUE(host_.musicStarted.empty());
    ASSERT_EQ(manager_->phase, kPhaseIntro);
    ASSERT_GT(TicksUntilPhaseChanges(), 0);
    ASSERT_EQ(manager_->phase, kPhaseRoundCall);
    EXPECT_EQ(host_.musicStarted, std::vector<std::string>{"data/bgm/st00.ogg"});
    TicksUntilPhaseChanges();
    EXPECT_EQ(host_.musicStarted.size(), 1u);
}
