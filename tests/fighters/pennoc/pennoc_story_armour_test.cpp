// Pennoc's story armour: its four pattern groups weigh damage by the frame's phase word, the
// first three break into the 300-frame window and the last (cards 12-15) breaks without one.
#include "fighters/pennoc/pennoc_fixture.h"
#include "support/story_armour_bench.h"

namespace {
namespace pennoc_story_armour_test_local {

class PennocStoryArmour : public StoryArmourBench<PennocFixture, 3> {};

TEST_F(PennocStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    const StoryArmourCase cases[] = {
        {0, 0, 2.0f, 1}, {5, 1, 3.0f, 3}, {11, 2, 6.0f, 3}, {12, 0, 2.0f, 1}, {15, 2, 6.0f, 3}};
    for (const StoryArmourCase& c : cases) CheckPhaseWeight(c);
    CheckUnarmoured(16);
}

TEST_F(PennocStoryArmour, OnlyTheFirstThreeGroupsOpenTheBreakWindow) {
    CheckBreakAtFullDamage(11);
    EndBreak();

    Running(12);
    fighter->damageTaken = fighter->maxHp;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 149);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseBroken);
    EXPECT_EQ(fighter->breakCountdown(), 0);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.5f);
}

}  // namespace pennoc_story_armour_test_local
}  // namespace
