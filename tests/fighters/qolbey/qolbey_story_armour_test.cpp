// Qolbey's story armour: the break weights of its three pattern groups by the frame's phase
// word (no stagger, no guard), the break at full weighted damage, its countdown, and the
// story words its end resets (the frame roll kept).
#include "fighters/qolbey/qolbey_story_fixture.h"

namespace {
namespace qolbey_story_armour_test_local {

using namespace qolbey;

class QolbeyStoryArmour : public QolbeyStoryFixture {
  protected:
    void Running(std::uint16_t card) {
        MakeStory({card}, 2);
        fighter->storyPhase() = kStoryPhaseRunning;
    }
};

TEST_F(QolbeyStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    struct Case {
        std::uint16_t card;
        std::int16_t phaseWord;
        float weight;
        std::int16_t shown;
    };
    const Case cases[] = {{0, 0, 2.0f, 1}, {1, 1, 3.5f, 3},  {3, 2, 5.0f, 3},
                          {4, 0, 1.0f, 1}, {5, 1, 4.0f, 3},  {7, 2, 7.0f, 3},
                          {8, 0, 1.0f, 1}, {10, 1, 3.0f, 3}, {11, 2, 6.0f, 3}};
    for (const Case& c : cases) {
        Running(c.card);
        fighter->SetAction(kStand);
        fighter->characterFrame->frameParams[2] = c.phaseWord;
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->damageTakenFactor, c.weight) << c.card;
        EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.25f) << c.card;
        EXPECT_FLOAT_EQ(fighter->staggerFactor, 0.0f) << c.card;
        EXPECT_EQ(fighter->armourTimer, 2) << c.card;
        EXPECT_EQ(fighter->moduleCounter, c.shown) << c.card;
        fighter->characterFrame->frameParams[2] = 0;
    }
    // A card outside the groups keeps the factors it had.
    Running(12);
    fighter->armourTimer = 0;
    fighter->damageTakenFactor = 1.5f;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->armourTimer, 0);
    EXPECT_FLOAT_EQ(fighter->damageTakenFactor, 1.5f);
}

TEST_F(QolbeyStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    Running(9);
    fighter->damageTaken = fighter->maxHp - 1;
    fighter->UpdateAction();
    EXPECT_NE(fighter->action, 149);
    fighter->damageTaken = fighter->maxHp;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 149);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseBroken);
    EXPECT_EQ(fighter->breakLength(), 300);
    EXPECT_EQ(fighter->breakCountdown(), 299);
    // While broken: no armour, full stagger.
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f);
    EXPECT_FLOAT_EQ(fighter->staggerFactor, 1.0f);
    fighter->breakCountdown() = 1;
    fighter->aiStep() = 2;
    fighter->aiTimer() = 90;
    fighter->aiFollowUpRoll() = 4;
    fighter->aiState() = 4;
    fighter->aiIdleRoll() = 5;
    fighter->aiFrameRoll() = 11;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_EQ(fighter->damageTaken, 0);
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
