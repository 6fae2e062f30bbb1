// A story opponent's armour as the modules parameterise it: how many pattern groups it has,
// each group's damage factor, break weights and marked frames, what a break's end clears and
// whether the break gauge comes back.
#include "battle/character/story_armour.h"

#include "battle/object/character_object.h"
#include "battle/object/common_object_ids.h"
#include "common_action_fixture.h"

namespace {
namespace story_armour_test_local {

class StoryArmourTest : public CommonActionFixture {
  protected:
    StoryArmourTest() {
        table.groups[0] = {{2.0f, 3.5f, 5.0f}};
        table.groups[1] = {{1.0f, 4.0f, 7.0f}};
        table.groups[2] = {{1.0f, 3.0f, 6.0f}};
        table.groupCount = 3;
        fighter->controllerKind = kControllerStory;
        fighter->downCounters[0] = 1;  // running
        fighter->characterFrame = &frame;
    }
    void Hold(std::uint16_t card) {
        fighter->hand.clear();
        fighter->hand.push_back({card, 1, {}});
        fighter->handCount = 1;
    }
    // The factors as the status step leaves them before the armour runs.
    void Unarmoured() {
        fighter->armourTimer = 0;
        fighter->defenseFactor = 1.0f;
        fighter->staggerFactor = 1.0f;
        fighter->damageTakenFactor = 1.0f;
        fighter->moduleCounter = 0;
    }

    CharacterFrameData frame;
    StoryArmourTable table;
};

TEST_F(StoryArmourTest, EachGroupArmoursByThePhaseWordOfTheFrameShown) {
    struct Case {
        std::uint16_t card;
        std::int16_t word;
        float weight;
        std::int16_t shown;
    };
    const Case cases[] = {{0, 0, 2.0f, 1}, {3, 1, 3.5f, 3},  {5, 2, 7.0f, 3},
                          {9, 0, 1.0f, 1}, {11, 2, 6.0f, 3}, {8, 7, 6.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " " << c.word);
        Unarmoured();
        Hold(c.card);
        frame.frameParams[2] = c.word;
        UpdateStoryArmour(*fighter, table);
        EXPECT_EQ(fighter->armourTimer, 2);
        EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.25f);
        EXPECT_FLOAT_EQ(fighter->staggerFactor, 0.0f);
        EXPECT_FLOAT_EQ(fighter->damageTakenFactor, c.weight);
        EXPECT_EQ(fighter->moduleCounter, c.shown);
    }
}

// Cards past the table's groups, or a fighter not driven by the story, keep the status
// step's factors; a group may take more damage and mark no frames.
TEST_F(StoryArmourTest, CardsPastTheGroupsArmourNothingAndAGroupMayMarkNoFrames) {
    for (const std::uint16_t card : {12, 15, 100}) {
        Unarmoured();
        Hold(card);
        UpdateStoryArmour(*fighter, table);
        EXPECT_EQ(fighter->armourTimer, 0) << card;
        EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f) << card;
    }
    Unarmoured();
    Hold(0);
    fighter->controllerKind = kControllerCpu;
    UpdateStoryArmour(*fighter, table);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f);

    fighter->controllerKind = kControllerStory;
    table.groups[4] = {{1.0f, 1.0f, 1.0f}, 0.4f, false};
    table.groupCount = 5;
    Unarmoured();
    Hold(17);
    frame.frameParams[2] = 2;
    UpdateStoryArmour(*fighter, table);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.4f);
    EXPECT_FLOAT_EQ(fighter->damageTakenFactor, 1.0f);
    EXPECT_EQ(fighter->moduleCounter, 1);
}

// A table with a base armours every card, the ones past its groups and an empty hand
// included, showing nothing; a group may give its marked frames a damage factor of their own.
TEST_F(StoryArmourTest, ABaseArmoursEveryCardAndMarkedFramesMayTakeMoreDamage) {
    table.base = {true, 0.25f, 2.0f};
    table.groups[0].defenseFactor = 0.1f;
    table.groups[0].phaseWordDefense[1] = 0.2f;
    table.groups[0].phaseWordDefense[2] = 0.3f;
    struct Case {
        std::uint16_t card;
        std::int16_t word;
        float defense;
        float weight;
        std::int16_t shown;
    };
    const Case cases[] = {{1, 0, 0.1f, 2.0f, 1},
                          {2, 1, 0.2f, 3.5f, 3},
                          {3, 2, 0.3f, 5.0f, 3},
                          {4, 2, 0.25f, 7.0f, 3},
                          {12, 1, 0.25f, 2.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " " << c.word);
        Unarmoured();
        Hold(c.card);
        frame.frameParams[2] = c.word;
        UpdateStoryArmour(*fighter, table);
        EXPECT_EQ(fighter->armourTimer, 2);
        EXPECT_FLOAT_EQ(fighter->defenseFactor, c.defense);
        EXPECT_FLOAT_EQ(fighter->staggerFactor, 0.0f);
        EXPECT_FLOAT_EQ(fighter->damageTakenFactor, c.weight);
        EXPECT_EQ(fighter->moduleCounter, c.shown);
    }
    Unarmoured();
    fighter->hand.clear();
    fighter->handCount = 0;
    UpdateStoryArmour(*fighter, table);
    EXPECT_EQ(fighter->armourTimer, 2) << "an empty hand";
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.25f);
}

// The break: at a break total of the maximum health the fighter turns, falls into 149 and
// stays unarmoured for the 300-frame window; then the story words the table names restart
// (the step at 1) and, where the table says so, the break gauge 1201 comes back.
TEST_F(StoryArmourTest, ABreakRunsItsWindowAndEndsAsTheTableSays) {
    struct Case {
        std::uint8_t cleared;
        bool gauge;
    };
    for (const Case c : {Case{kStoryAiWordsBesideFrameRoll, true}, Case{kAllStoryAiWords, false}}) {
        SCOPED_TRACE(testing::Message() << int{c.cleared} << " " << c.gauge);
        table.clearedAiWords = c.cleared;
        table.gaugeAfterBreak = c.gauge;
        fighter->objects->ReleaseAll();
        fighter->SetAction(0);
        fighter->downCounters[0] = 1;
        fighter->maxHp = 4000;
        fighter->hp = 2500;
        fighter->damageTaken = 4000;
        fighter->x = 900.0f;  // the opponent (800) is behind
        fighter->facing = 1;
        for (std::int16_t& word : fighter->storyAiVars) word = 9;
        Hold(1);
        UpdateStoryArmour(*fighter, table);
        EXPECT_EQ(fighter->action, 149);
        EXPECT_EQ(fighter->facing, -1);
        EXPECT_EQ(fighter->downCounters[0], 2);
        EXPECT_EQ(fighter->moduleCounter, 2);
        EXPECT_EQ(fighter->downCounters[2], 300);

        int frames = 0;
        while (fighter->downCounters[1] > 0 && frames < 400) {
            Unarmoured();
            UpdateStoryArmour(*fighter, table);
            ++frames;
            if (fighter->downCounters[1] > 0) {
                EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f);
                EXPECT_EQ(fighter->armourTimer, 2);
            }
        }
        EXPECT_EQ(frames, 299);  // the break's own frame counted the first
        EXPECT_EQ(fighter->downCounters[0], 1);
        EXPECT_EQ(fighter->damageTaken, 0);
        EXPECT_EQ(fighter->aiStep(), 1);
        EXPECT_EQ(fighter->aiState(), 0);
        EXPECT_EQ(fighter->aiFrameRoll(), c.cleared == kAllStoryAiWords ? 0 : 9);
        std::size_t gauges = 0;
        for (CharacterObject* object : fighter->objects->GetObjectList()) {
            if (object->action == kObjectGauge) ++gauges;
        }
        EXPECT_EQ(gauges > 0, c.gauge);
    }
}

// A group that opens no window still breaks the fighter (149, the phase broken) but leaves
// the armour's countdown at rest.
TEST_F(StoryArmourTest, AGroupWithoutAWindowBreaksWithoutOne) {
    table.groups[2].opensBreakWindow = false;
    fighter->maxHp = 4000;
    fighter->hp = 2500;
    fighter->damageTaken = 4000;
    Hold(9);
    UpdateStoryArmour(*fighter, table);
    EXPECT_EQ(fighter->action, 149);
    EXPECT_EQ(fighter->downCounters[0], 2);
    EXPECT_EQ(fighter->downCounters[1], 0);
    EXPECT_EQ(fighter->downCounters[2], 0);
}

}  // namespace story_armour_test_local
}  // namespace
