// Ostlin's story armour: the break weights of its two pattern groups by the frame's phase
// word, the break at full weighted damage, its countdown and the story words its end resets
// (the frame roll kept).
#include "fighters/ostlin/ostlin_story_fixture.h"
#include "support/story_armour_bench.h"

namespace {
namespace ostlin_story_armour_test_local {

class OstlinStoryArmour : public StoryArmourBench<OstlinStoryFixture, 3> {};

TEST_F(OstlinStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    const StoryArmourCase cases[] = {{0, 0, 2.0f, 1}, {3, 1, 3.5f, 3}, {2, 2, 5.0f, 3},
                                     {4, 0, 1.0f, 1}, {6, 1, 6.0f, 3}, {7, 2, 6.0f, 3}};
    for (const StoryArmourCase& c : cases) {
        CheckPhaseWeight(c);
        EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.25f) << c.card;
    }
    // A card outside both groups is not armoured.
    CheckUnarmoured(8);
}

TEST_F(OstlinStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    CheckBreakAtFullDamage(6);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->breakCountdown(), 298);  // the countdown runs from the break's frame
    fighter->aiStep() = 4;
    fighter->aiTimer() = 90;
    fighter->aiFrameRoll() = 9;
    EndBreak();
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_EQ(fighter->aiTimer(), 0);
    EXPECT_EQ(fighter->aiFrameRoll(), 9);  // not a story word of Ostlin's
}

}  // namespace ostlin_story_armour_test_local
}  // namespace
