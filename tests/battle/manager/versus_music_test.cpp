// The versus match's music: prepared while the match is set up (on the loader thread in the
// game) and started at once as the intro ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "versus_match_fixture.h"

TEST_F(VersusMatchTest, TheMusicIsPreparedAtLoadAndStartsOnceAsTheIntroEnds) {
    StartMatch();
    EXPECT_EQ(host_.musicLoaded, std::vector<std::string>{"data/bgm/st00.ogg"});
    EXPECT_TRUE(host_.musicStarted.empty());
    ASSERT_EQ(manager_->phase, kPhaseIntro);
    ASSERT_GT(TicksUntilPhaseChanges(), 0);
    ASSERT_EQ(manager_->phase, kPhaseRoundCall);
    // The prepared music starts: no path, so nothing is opened again.
    EXPECT_EQ(host_.musicStarted, std::vector<std::string>{""});
    TicksUntilPhaseChanges();
    EXPECT_EQ(host_.musicStarted.size(), 1u);
    EXPECT_EQ(host_.musicLoaded.size(), 1u);
}
