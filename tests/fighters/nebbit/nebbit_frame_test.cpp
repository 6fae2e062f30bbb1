// Nebbit's frame duties: the round reset of its own words (the shadow kept from the
// constructor), the two timers counting down also in hit-stop and ending on a knock-out, the
// counter stance's glow, and the strike cover the movement cover gives a run.
#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_frame_test_local {

class NebbitFrame : public NebbitFixture {};

TEST_F(NebbitFrame, TheRoundResetClearsItsWordsAndKeepsTheShadow) {
    fighter->patternClock = 5;
    fighter->movementCoverTimer = 7;
    fighter->counterStanceTimer = 9;
    fighter->storyFadeLevel = 32;
    fighter->storyBackgroundOffset = 300.0f;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->patternClock, 0);
    EXPECT_EQ(fighter->movementCoverTimer, 0);
    EXPECT_EQ(fighter->counterStanceTimer, 0);
    EXPECT_EQ(fighter->storyFadeLevel, 0);
    EXPECT_EQ(fighter->storyBackgroundOffset, 0.0f);
    EXPECT_EQ(fighter->shadowOffset, -6.0f);
}

// Both timers run down a frame at a time, in hit-stop too; the cover ends when the fighter
// is knocked out, the stance when the opponent is.
TEST_F(NebbitFrame, TheTimersRunInHitStopAndEndOnTheirKnockOut) {
    struct Case {
        const char* name;
        std::int16_t hitStop;
        std::int16_t ownHp;
        std::int16_t opponentHp;
        std::int16_t cover;
        std::int16_t stance;
    };
    const Case cases[] = {
        {"running", 0, 10000, 10000, 99, 99},
        {"in hit-stop", 5, 10000, 10000, 99, 99},
        {"knocked out", 0, 0, 10000, 0, 99},
        {"the opponent knocked out", 0, 10000, 0, 99, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->movementCoverTimer = 100;
        fighter->counterStanceTimer = 100;
        fighter->hitStop = c.hitStop;
        fighter->hp = c.ownHp;
        opponent->hp = c.opponentHp;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->movementCoverTimer, c.cover) << c.name;
        EXPECT_EQ(fighter->counterStanceTimer, c.stance) << c.name;
    }
}

TEST_F(NebbitFrame, TheStanceGlowsYellowAndItsTintGoesWithIt) {
    fighter->counterStanceTimer = 2;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->colorMode, 3u);
    EXPECT_FLOAT_EQ(fighter->moduleValue, 8.0f);
    fighter->UpdateAction();  // the last frame still glows
    EXPECT_EQ(fighter->colorMode, 3u);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->colorMode, 0u);
}

// While the cover runs a run cannot be struck; without it nothing changes.
TEST_F(NebbitFrame, TheMovementCoverShieldsTheRuns) {
    for (std::int16_t cover : {0, 50}) {
        Reset();
        fighter->movementCoverTimer = cover;
        fighter->SetAction(200);
        fighter->strikeInvulTimer = 0;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->strikeInvulTimer, cover > 0 ? 2 : 0) << cover;
    }
}

}  // namespace nebbit_frame_test_local
}  // namespace
