// Ostlin's frame: the round reset, the card-gain lock and the guard spark.
#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_frame_test_local {

using namespace ostlin;

class OstlinFrame : public OstlinFixture {};

// Both fields are first set to values the reset must change, so the checks can't pass on what the
// fixture left behind.
TEST_F(OstlinFrame, RoundResetClearsTheLockAndSetsTheShadowBelowTheFeet) {
    fighter->cardGainLockTimer = 50;
    fighter->shadowOffset = 0.0f;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->cardGainLockTimer, 0);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
    EXPECT_EQ(fighter->action, kStand);
}

// Each row starts the lock at 10 and runs one call: 9 means it only counted down, 0 means it was
// ended early. Spell 610 gives both results: in part 1 the lock keeps running, at part 0 frame 0
// it ends, as it does for 660 there.
TEST_F(OstlinFrame, CardGainLockCountsDownAndEndsOnAnotherSpellOrAFighterDown) {
    struct Case {
        const char* name;
        std::int16_t action;  // -1: keep standing
        std::int16_t part;
        std::int16_t frame;
        std::int32_t hp;
        std::int32_t opponentHp;
        std::int32_t wantTimer;
    };
    const Case cases[] = {
        {"standing", -1, 0, 0, 1000, 1000, 9},
        {"another spell", 605, 0, 0, 1000, 1000, 0},
        {"locking spell running", 610, 1, 0, 1000, 1000, 9},
        {"locking spell started again", 610, 0, 0, 1000, 1000, 0},
        {"air locking spell started again", 660, 0, 0, 1000, 1000, 0},
        {"fighter down", -1, 0, 0, 0, 1000, 0},
        {"opponent down", -1, 0, 0, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->cardGainLockTimer = 10;
        if (c.action >= 0) {
            // Only the frame fields matter here: the spell actions need no pattern.
            fighter->action = c.action;
            fighter->part = c.part;
            fighter->frame = c.frame;
        }
        fighter->hp = c.hp;
        opponent->hp = c.opponentHp;
        fighter->hitStop = 1;  // the frame duties run, the action does not
        fighter->UpdateAction();
        EXPECT_EQ(fighter->cardGainLockTimer, c.wantTimer) << c.name;
        // The factor must be 0 in the rows that end the lock too: the call that clears the timer
        // still leaves no card gain.
        EXPECT_FLOAT_EQ(fighter->cardGainFactor, 0.0f) << c.name;
    }
    // Without the lock the factor is left alone.
    Reset();
    // Starts at 1 because a factor of 0 would look the same as a locked one.
    fighter->cardGainFactor = 1.0f;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->cardGainFactor, 1.0f);
}

// The guard's first update makes the spark and the flag keeps a repeated guard from making
// another. The flag clears in the first frame outside the guard, while the spark object may live
// on for a while.
TEST_F(OstlinFrame, OneGuardShowsOneSparkThatLetsGoWhenTheGuardEnds) {
    struct Case {
        std::int16_t guard;
        float up;
    };
    const Case cases[] = {{150, 94.0f}, {155, 60.0f}, {158, 100.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.guard);
        fighter->UpdateAction();
        auto sparks = Objects(*fighter, kObjectGuardSpark);
        // Stops the test here on an empty list, since the next lines index its first entry.
        ASSERT_EQ(sparks.size(), 1u) << c.guard;
        // The offset is mirrored by the facing: at x 480 facing right the spark stands at 537.
        // Only the height depends on the guard action.
        EXPECT_FLOAT_EQ(sparks[0]->x, fighter->x + 57.0f * fighter->facing) << c.guard;
        EXPECT_FLOAT_EQ(sparks[0]->y, fighter->y + c.up) << c.guard;
        // A second guard while the spark still follows makes no second one.
        fighter->SetAction(c.guard);
        RunFrame();
        EXPECT_EQ(Objects(*fighter, kObjectGuardSpark).size(), 1u) << c.guard;
        // Leaving the guard frees the flag; the spark fades away by itself.
        fighter->SetAction(kStand);
        RunFrame();
        EXPECT_EQ(fighter->guardSparkFlag(), 0) << c.guard;
        Run(60);
        EXPECT_TRUE(Objects(*fighter, kObjectGuardSpark).empty()) << c.guard;
    }
}

// Every field is dirtied, then the spark enters the action it is already in, so the clearing must
// not depend on the action changing.
TEST_F(OstlinFrame, AnObjectEnteringAnActionStartsFromCleanWorkState) {
    fighter->SetAction(150);
    fighter->UpdateAction();
    auto sparks = Objects(*fighter, kObjectGuardSpark);
    ASSERT_EQ(sparks.size(), 1u);
    auto& spark = static_cast<OstlinObject&>(*sparks[0]);
    spark.vx = spark.vy = 3.0f;
    spark.values[4] = 2.0f;
    spark.counters[4] = 7;
    spark.grazedCount = spark.clashCount = 2;
    spark.hitsLeft = 5;
    spark.counterHitDamageFactor = 2.0f;
    spark.forcedCounterHits = 1;
    spark.SetAction(kObjectGuardSpark);
    EXPECT_EQ(spark.vx, 0.0f);
    EXPECT_EQ(spark.vy, 0.0f);
    EXPECT_EQ(spark.values[4], 0.0f);
    EXPECT_EQ(spark.counters[4], 0);
    EXPECT_EQ(spark.grazedCount, 0);
    EXPECT_EQ(spark.clashCount, 0);
    EXPECT_EQ(spark.hitsLeft, 0);
    // This factor goes back to 1, not to 0 like the other fields.
    EXPECT_FLOAT_EQ(spark.counterHitDamageFactor, 1.0f);
    EXPECT_EQ(spark.forcedCounterHits, 0);
}

}  // namespace ostlin_frame_test_local
}  // namespace
