// Qolbey's story armour: the break weights of its three pattern groups by the frame's phase
// word (no stagger, no guard), the break at full weighted damage, its countdown, and the
// story words its end resets (the frame roll kept).
#include "fighters/qolbey/qolbey_story_fixture.h"
#include "support/story_armour_bench.h"

namespace {
namespace qolbey_story_armour_test_local {

using namespace qolbey;

class QolbeyStoryArmour : public StoryArmourBench<QolbeyStoryFixture, 2> {};

TEST_F(QolbeyStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    const StoryArmourCase cases[] = {{0, 0, 2.0f, 1}, {1, 1, 3.5f, 3},  {3, 2, 5.0f, 3},
                                     {4, 0, 1.0f, 1}, {5, 1, 4.0f, 3},  {7, 2, 7.0f, 3},
                                     {8, 0, 1.0f, 1}, {10, 1, 3.0f, 3}, {11, 2, 6.0f, 3}};
    for (const StoryArmourCase& c : cases) {
        CheckPhaseWeight(c);
        EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.25f) << c.card;
    }
    // A card outside the groups keeps the factors it had.
    fighter->damageTakenFactor = 1.5f;
    CheckUnarmoured(12);
    EXPECT_FLOAT_EQ(fighter->damageTakenFactor, 1.5f);
}

TEST_F(QolbeyStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    CheckBreakAtFullDamage(9);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseBroken);
    // While broken: no armour, full stagger.
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f);
    EXPECT_FLOAT_EQ(fighter->staggerFactor, 1.0f);
    fighter->aiStep() = 2;
    fighter->aiTimer() = 90;
    fighter->aiFollowUpRoll() = 4;
    fighter->aiState() = 4;
    fighter->aiIdleRoll() = 5;
    fighter->aiFrameRoll() = 11;
    EndBreak();
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_EQ(fighter->aiTimer(), 0);
    EXPECT_EQ(fighter->aiFollowUpRoll(), 0);
    EXPECT_EQ(fighter->aiState(), 0);
    EXPECT_EQ(fighter->aiIdleRoll(), 0);
    EXPECT_EQ(fighter->aiFrameRoll(), 11);
    EXPECT_FALSE(Objects(*fighter, kObjectGauge).empty());
}

}  // namespace qolbey_story_armour_test_local
}  // namespace
