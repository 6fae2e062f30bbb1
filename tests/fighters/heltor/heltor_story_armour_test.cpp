// Heltor's story armour: the break weights of its two pattern groups by the frame's phase
// word, the break at full weighted damage, its countdown and the story words its end resets.
#include "fighters/heltor/heltor_story_fixture.h"

namespace {
namespace heltor_story_armour_test_local {

using namespace heltor;

class HeltorStoryArmour : public HeltorStoryFixture {
  protected:
    void Running(std::uint16_t card) {
        MakeStory({card}, 3);
        fighter->storyPhase() = kStoryPhaseRunning;
    }
};

TEST_F(HeltorStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    struct Case {
        std::uint16_t card;
        std::int16_t phaseWord;
        float weight;
        std::int16_t shown;
    };
    const Case cases[] = {{0, 0, 2.0f, 1}, {3, 1, 3.5f, 3}, {2, 2, 5.0f, 3},
                          {4, 0, 1.0f, 1}, {6, 1, 4.0f, 3}, {7, 2, 7.5f, 3}};
    for (const Case& c : cases) {
        Running(c.card);
        fighter->SetAction(kStand);
        fighter->characterFrame->frameParams[2] = c.phaseWord;
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->damageTakenFactor, c.weight) << c.card;
        EXPECT_FLOAT_EQ(fighter->staggerFactor, 0.0f) << c.card;
        EXPECT_EQ(fighter->armourTimer, 2) << c.card;
        EXPECT_EQ(fighter->moduleCounter, c.shown) << c.card;
        fighter->characterFrame->frameParams[2] = 0;
    }
    // A card outside both groups is not armoured.
    Running(8);
    fighter->defenseFactor = 1.0f;
    fighter->armourTimer = 0;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->armourTimer, 0);
}

TEST_F(HeltorStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    Running(5);
    fighter->damageTaken = fighter->maxHp - 1;
    fighter->UpdateAction();
    EXPECT_NE(fighter->action, 149);
    fighter->damageTaken = fighter->maxHp;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 149);
    EXPECT_EQ(fighter->breakLength(), 300);
    EXPECT_EQ(fighter->breakCountdown(), 299);  // the countdown runs from the break's frame
    fighter->UpdateAction();
    EXPECT_EQ(fighter->breakCountdown(), 298);
    fighter->breakCountdown() = 1;
    StoryStep(*fighter) = 3;
    StoryTimer(*fighter) = 90;
    fighter->aiFrameRoll() = 7;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_EQ(fighter->damageTaken, 0);
    EXPECT_EQ(StoryStep(*fighter), 1);
    EXPECT_EQ(StoryTimer(*fighter), 0);
    EXPECT_EQ(fighter->aiFrameRoll(), 7);  // the frame roll is not a story word of Heltor's
}

}  // namespace heltor_story_armour_test_local
}  // namespace
