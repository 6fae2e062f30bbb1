// Gorra's own words: the round reset, and the aura and push timers that its frame counts
// down before the hold test (also in hit-stop) and that override the status step's factors.
#include "fighters/gorra/gorra_fixture.h"

namespace {
namespace gorra_frame_test_local {

class GorraFrame : public GorraFixture {};

TEST_F(GorraFrame, TheRoundResetClearsTheOrbsAndBothTimers) {
    fighter->orbCount = 7;
    fighter->auraTimer = 30;
    fighter->pushTimer = 40;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->orbCount, 0);
    EXPECT_EQ(fighter->auraTimer, 0);
    EXPECT_EQ(fighter->pushTimer, 0);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
}

// While the aura runs Gorra walks twice as fast and gains no card gauge; the frame after it
// ran out both are the status step's again.
TEST_F(GorraFrame, TheAuraDoublesTheWalkAndStopsTheGaugeUntilItRunsOut) {
    fighter->auraTimer = 2;
    RunFrame();
    EXPECT_EQ(fighter->auraTimer, 1);
    EXPECT_FLOAT_EQ(fighter->walkFactor, 2.0f);
    EXPECT_FLOAT_EQ(fighter->cardGainFactor, 0.0f);
    RunFrame();
    EXPECT_EQ(fighter->auraTimer, 0);
    RunFrame();
    EXPECT_FLOAT_EQ(fighter->walkFactor, 1.0f);
    EXPECT_GT(fighter->cardGainFactor, 0.0f);
}

// The push field stops the gauge too, and either fighter's knock-out ends it at once, while
// the aura runs on. Both count down in hit-stop, where no action code runs.
TEST_F(GorraFrame, AKnockOutEndsThePushButNotTheAuraAndHitStopKeepsCounting) {
    struct Case {
        const char* name;
        bool fighterOut;
        bool opponentOut;
        std::int16_t hitStop;
        std::int16_t wantPush;
    };
    const Case cases[] = {
        {"both standing", false, false, 0, 9},
        {"in hit-stop", false, false, 5, 9},
        {"the opponent knocked out", false, true, 0, 0},
        {"Gorra knocked out", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->pushTimer = 10;
        fighter->auraTimer = 10;
        if (c.fighterOut) fighter->hp = 0;
        if (c.opponentOut) opponent->hp = 0;
        fighter->hitStop = c.hitStop;
        RunFrame();
        EXPECT_EQ(fighter->pushTimer, c.wantPush) << c.name;
        EXPECT_EQ(fighter->auraTimer, 9) << c.name;
        EXPECT_FLOAT_EQ(fighter->cardGainFactor, 0.0f) << c.name;
    }
}

}  // namespace gorra_frame_test_local
}  // namespace
