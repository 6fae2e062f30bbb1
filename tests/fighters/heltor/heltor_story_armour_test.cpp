// Heltor's story armour: the break weights of its two pattern groups by the frame's phase
// word, the break at full weighted damage, its countdown and the story words its end resets.
#include "fighters/heltor/heltor_story_fixture.h"
#include "support/story_armour_bench.h"

namespace {
namespace heltor_story_armour_test_local {

using namespace heltor;

class HeltorStoryArmour : public StoryArmourBench<HeltorStoryFixture, 3> {};

TEST_F(HeltorStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    const StoryArmourCase cases[] = {{0, 0, 2.0f, 1}, {3, 1, 3.5f, 3}, {2, 2, 5.0f, 3},
                                     {4, 0, 1.0f, 1}, {6, 1, 4.0f, 3}, {7, 2, 7.5f, 3}};
    for (const StoryArmourCase& c : cases) CheckPhaseWeight(c);
    // A card outside both groups is not armoured.
    fighter->defenseFactor = 1.0f;
    CheckUnarmoured(8);
}

TEST_F(HeltorStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    CheckBreakAtFullDamage(5);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->breakCountdown(), 298);  // the countdown runs from the break's frame
    StoryStep(*fighter) = 3;
    StoryTimer(*fighter) = 90;
    fighter->aiFrameRoll() = 7;
    EndBreak();
    EXPECT_EQ(StoryStep(*fighter), 1);
    EXPECT_EQ(StoryTimer(*fighter), 0);
    EXPECT_EQ(fighter->aiFrameRoll(), 7);  // the frame roll is not a story word of Heltor's
}

}  // namespace heltor_story_armour_test_local
}  // namespace
