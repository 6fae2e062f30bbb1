// Jaspet's story armour: the break weights of its two pattern groups by the frame's phase
// word, the break at full weighted damage, its countdown and the story words its end resets
// (the frame roll kept: the story program reads it as the attack chosen last).
#include "fighters/jaspet/jaspet_story_fixture.h"
#include "support/story_armour_bench.h"

namespace {
namespace jaspet_story_armour_test_local {

using namespace jaspet;

class JaspetStoryArmour : public StoryArmourBench<JaspetStoryFixture, 3> {};

TEST_F(JaspetStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    const StoryArmourCase cases[] = {{0, 0, 2.0f, 1}, {3, 1, 4.0f, 3}, {2, 2, 7.5f, 3},
                                     {4, 0, 1.0f, 1}, {6, 1, 3.0f, 3}, {7, 2, 6.0f, 3}};
    for (const StoryArmourCase& c : cases) CheckPhaseWeight(c);
    // A card outside both groups is not armoured.
    CheckUnarmoured(8);
}

TEST_F(JaspetStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    CheckBreakAtFullDamage(1);
    fighter->aiStep() = 12;
    fighter->aiTimer() = 90;
    StoryValue1(*fighter) = 4;
    StoryValue3(*fighter) = 5;
    fighter->aiFrameRoll() = 11;
    EndBreak();
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_EQ(fighter->aiTimer(), 0);
    EXPECT_EQ(StoryValue1(*fighter), 0);
    EXPECT_EQ(StoryValue3(*fighter), 0);
    EXPECT_EQ(fighter->aiFrameRoll(), 11);
}

}  // namespace jaspet_story_armour_test_local
}  // namespace
