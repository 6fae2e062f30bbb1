// Jaspet's frame duties: the power-up's counter hits, damage and glow, the guard glow, and
// the action that waits out hit-stop while the duties still run.
#include "fighters/jaspet/jaspet_fixture.h"

namespace {
namespace jaspet_frame_test_local {

using namespace jaspet;

class JaspetFrame : public JaspetFixture {};

TEST_F(JaspetFrame, PowerUpRaisesCounterHitDamageByTheCountAndLevel) {
    struct Case {
        std::int16_t counterHits;
        std::uint8_t level;
        float damageFactor;
        float cardGainFactor;
    };
    const Case cases[] = {
        {1, 0, 1.0f, 1.0f}, {1, 1, 1.0f, 1.0f},   {1, 2, 1.1f, 1.0f},
        {1, 4, 1.3f, 1.0f}, {256, 0, 2.0f, 0.0f}, {2, 4, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->powerTimer = 100;
        fighter->forcedCounterHits = c.counterHits;
        fighter->effectiveSkillLevels[kPowerUpSkillIndex] = c.level;
        fighter->UpdateStatus();
        fighter->UpdateAction();
        EXPECT_NEAR(fighter->counterHitDamageFactor, c.damageFactor, 1e-5f) << c.counterHits;
        EXPECT_FLOAT_EQ(fighter->cardGainFactor, c.cardGainFactor) << c.counterHits;
        EXPECT_EQ(fighter->powerTimer, 99);
        EXPECT_EQ(fighter->colorMode, 3u) << "glowing";
    }
}

TEST_F(JaspetFrame, PowerUpEndsWhenItsCountIsSpentOrItsTimeRunsOut) {
    struct Case {
        std::int32_t timer;
        std::int16_t counterHits;
        std::int32_t hitResult;
        std::int16_t hp;
        std::int32_t timerAfter;
        std::int16_t countAfter;
    };
    const Case cases[] = {
        {50, 1, 0, 1000, 49, 1},      // a plain frame: the power-up runs on
        {50, 1, 1, 1000, 49, 1},      // a hit: the hit code spends the count
        {50, 1, 2, 1000, 0, 0},       // guarded: the count of 1 is spent at once
        {50, 256, 2, 1000, 49, 256},  // the spell's count survives a guard
        {1, 256, 0, 1000, 0, 0},      // time out
        {50, 256, 0, 0, 0, 0},        // knocked out
        {50, 0, 0, 1000, 0, 0},       // a count spent by the hit code ends the timer
    };
    for (const Case& c : cases) {
        Reset();
        fighter->powerTimer = c.timer;
        fighter->forcedCounterHits = c.counterHits;
        fighter->hitResult = c.hitResult;
        fighter->hp = c.hp;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->powerTimer, c.timerAfter) << c.timer << " " << c.hitResult;
        EXPECT_EQ(fighter->forcedCounterHits, c.countAfter) << c.timer << " " << c.hitResult;
    }
    // Once it is over the glow ends on the next frame.
    fighter->UpdateAction();
    EXPECT_EQ(fighter->colorMode, 0u);
}

TEST_F(JaspetFrame, OneGuardShowsOneGuardGlowWhichFreesTheFlagWhenTheGuardEnds) {
    fighter->SetAction(150);
    Run(3);
    fighter->SetAction(151);
    Run(2);
    const auto glows = Objects(*fighter, kObjectGuardSpark);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_GT(glows[0]->x, fighter->x + 40.0f) << "in front of the guard";
    EXPECT_FLOAT_EQ(glows[0]->y, fighter->y + 94.0f);
    EXPECT_EQ(fighter->guardSparkFlag(), 1);
    fighter->SetAction(kStand);
    Run(2);
    EXPECT_EQ(fighter->guardSparkFlag(), 0);
    Run(60);
    EXPECT_TRUE(Objects(*fighter, kObjectGuardSpark).empty()) << "faded out";
}

TEST_F(JaspetFrame, HitStopHoldsTheActionButNotTheDuties) {
    fighter->SetAction(4);
    fighter->hitStop = 5;
    fighter->powerTimer = 10;
    fighter->forcedCounterHits = 1;
    const float x = fighter->x;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->bodyPivotY, 106);
    EXPECT_EQ(fighter->powerTimer, 9);
    EXPECT_EQ(fighter->part, 0);
    EXPECT_FLOAT_EQ(fighter->x, x);
}

TEST_F(JaspetFrame, RoundResetClearsThePowerTimer) {
    fighter->powerTimer = 300;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->powerTimer, 0);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
}

}  // namespace jaspet_frame_test_local
}  // namespace
