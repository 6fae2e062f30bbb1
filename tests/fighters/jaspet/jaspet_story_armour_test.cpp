// Jaspet's story armour: the break weights of its two pattern groups by the frame's phase
// word, the break at full weighted damage, its countdown and the story words its end resets
// (the frame roll kept: the story program reads it as the attack chosen last).
#include "fighters/jaspet/jaspet_story_fixture.h"

namespace {
namespace jaspet_story_armour_test_local {

using namespace jaspet;

class JaspetStoryArmour : public JaspetStoryFixture {
  protected:
    void Running(std::uint16_t card) {
        MakeStory({card}, 3);
        fighter->storyPhase() = kStoryPhaseRunning;
    }
};

TEST_F(JaspetStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    struct Case {
        std::uint16_t card;
        std::int16_t phaseWord;
        float weight;
        std::int16_t shown;
    };
    const Case cases[] = {{0, 0, 2.0f, 1}, {3, 1, 4.0f, 3}, {2, 2, 7.5f, 3},
                          {4, 0, 1.0f, 1}, {6, 1, 3.0f, 3}, {7, 2, 6.0f, 3}};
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
    fighter->armourTimer = 0;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->armourTimer, 0);
}

TEST_F(JaspetStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    Running(1);
    fighter->damageTaken = fighter->maxHp - 1;
    fighter->UpdateAction();
    EXPECT_NE(fighter->action, 149);
    fighter->damageTaken = fighter->maxHp;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 149);
    EXPECT_EQ(fighter->breakLength(), 300);
    EXPECT_EQ(fighter->breakCountdown(), 299);
    fighter->breakCountdown() = 1;
    fighter->aiStep() = 12;
    fighter->aiTimer() = 90;
    StoryValue1(*fighter) = 4;
    StoryValue3(*fighter) = 5;
    fighter->aiFrameRoll() = 11;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_EQ(fighter->damageTaken, 0);
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_EQ(fighter->aiTimer(), 0);
    EXPECT_EQ(StoryValue1(*fighter), 0);
    EXPECT_EQ(StoryValue3(*fighter), 0);
    EXPECT_EQ(fighter->aiFrameRoll(), 11);
}

}  // namespace jaspet_story_armour_test_local
}  // namespace
