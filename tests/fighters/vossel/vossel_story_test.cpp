// Vossel as a story opponent: its story armour by pattern group, the scenario events it
// answers, the story program's choice by pattern card, the return to the pattern after a
// hit, and the declaration 770 with its band.
#include "fighters/vossel/vossel_story.h"

#include "battle/character/actions/common_action_ids.h"
#include "battle/object/common_object_ids.h"
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"
#include "support/story_armour_bench.h"
#include "support/story_event_bench.h"

namespace {
namespace vossel_story_test_local {

using namespace vossel;

class VosselStoryArmour : public StoryArmourBench<VosselFixture, 0> {};

TEST_F(VosselStoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    const StoryArmourCase cases[] = {
        {0, 0, 2.0f, 1},  {3, 1, 4.0f, 3},  {2, 2, 8.0f, 3},  {4, 0, 1.5f, 1},
        {5, 1, 3.0f, 3},  {7, 2, 9.0f, 3},  {8, 0, 1.0f, 1},  {9, 1, 3.0f, 3},
        {11, 2, 6.0f, 3}, {12, 0, 1.0f, 1}, {13, 1, 6.0f, 3}, {15, 2, 9.0f, 3},
    };
    for (const StoryArmourCase& c : cases) CheckPhaseWeight(c);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.25f);
    // The cards that hand the fighter to its CPU play are not armoured.
    CheckUnarmoured(248);
}

TEST_F(VosselStoryArmour, TheBreakComesAtFullDamageAndItsEndRestartsThePattern) {
    CheckBreakAtFullDamage(6);
    fighter->aiStep() = 2;
    fighter->aiTimer() = 90;
    fighter->aiState() = 4;
    fighter->aiFrameRoll() = 7;
    EndBreak();
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_EQ(fighter->aiTimer(), 0);
    EXPECT_EQ(fighter->aiState(), 0);
    EXPECT_EQ(fighter->aiFrameRoll(), 7) << "the AI roll outlives a break";
    EXPECT_FALSE(Objects(*fighter, kObjectGauge).empty());
}

class VosselStory : public StoryEventBench<VosselFixture> {};

TEST_F(VosselStory, ItsEventsPlaceItAndStartItsScenes) {
    const SceneEventCase cases[] = {
        {5, kStand, 0, 0.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {6, 790, 2, 480.0f, 800.0f, 1, 0.0f, 0.0f, 0.25f},
        {9, kStoryDropIn, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {50, kStoryRunInLeft, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {101, kStoryRunInRight, 0, 1218.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {400, kStoryEntrance, 0, 1000.0f, 400.0f, -1, 8.0f, 0.0f, 0.5f},
        {403, kStoryPose, 1, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {405, kStoryPose, 5, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {407, 99, 2, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {408, kStoryEntrance, 2, 800.0f, 560.0f, -1, 0.0f, -6.0f, 0.0f},
        {410, kStoryEntrance, 5, 480.0f, 0.0f, -1, 0.0f, 0.0f, 0.0f},
        {411, kStoryExit, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    CheckSceneEvents(cases);
    // 105 drops it 250 ahead of the opponent, facing it.
    Reset();
    EXPECT_FALSE(fighter->OnScriptEvent(105));
    EXPECT_EQ(fighter->action, kStoryDropIn);
    EXPECT_FLOAT_EQ(fighter->x, opponent->x - 250.0f);
    EXPECT_EQ(fighter->facing, 1);
    // 120 faces right and jumps into the scene.
    Reset();
    fighter->facing = -1;
    EXPECT_FALSE(fighter->OnScriptEvent(120));
    EXPECT_EQ(fighter->action, 796);
    EXPECT_EQ(fighter->facing, 1);
}

TEST_F(VosselStory, ItsWaitsHoldUntilTheirStateAndUnknownKindsAreDone) {
    const WaitEventCase cases[] = {
        {7, kStand, 0, false},           {7, kStoryStand, 0, true},
        {102, kStoryStand, 0, false},    {102, kStand, 0, true},
        {121, kStoryRunInLeft, 0, true}, {401, kStoryEntrance, 0, true},
        {401, kStoryStand, 0, false},    {406, kStoryPose, 6, false},
        {406, kStoryPose, 5, true},      {406, kStoryStand, 0, true},
    };
    CheckWaitEvents(cases);
    CheckUnknownKindIsDone();
    CheckWeatherEvents();
}

// 130 starts a 360-frame camera hold; 131 is busy 359 times and done on the 360th.
TEST_F(VosselStory, TheCameraHoldLastsThreeHundredSixtyFrames) {
    EXPECT_FALSE(fighter->OnScriptEvent(130));
    int busy = 0;
    while (fighter->OnScriptEvent(131) && busy < 1000) ++busy;
    EXPECT_EQ(busy, 359);
}

// Event 8 boards the carrier 999, which drags the fighter's x along with it.
TEST_F(VosselStory, TheCarrierDragsTheFighterAlong) {
    EXPECT_FALSE(fighter->OnScriptEvent(8));
    ASSERT_EQ(Objects(*fighter, kObjectScriptCarrier).size(), 1u);
    fighter->x = 300.0f;
    RunUntil([&] { return fighter->x > 480.0f; }, 300);
    EXPECT_GT(fighter->x, 480.0f) << "carried off as the carrier flies";
    RunUntil([&] { return Objects(*fighter, kObjectScriptCarrier).empty(); }, 600);
    EXPECT_TRUE(Objects(*fighter, kObjectScriptCarrier).empty()) << "it ends off the stage";
}

// From the stand each pattern group declares at step 0 and starts its move at its step; the
// CPU patterns only stand; a card outside the groups does nothing.
TEST_F(VosselStory, ThePatternCardPicksTheDeclarationAndTheMove) {
    struct Case {
        std::uint16_t card;
        std::int16_t step;
        std::uint8_t flag;
        std::int16_t action;
        std::int16_t stepAfter;
    };
    const Case cases[] = {
        {0, 0, 0, kStoryDeclaration, 2}, {2, 2, 1, kStoryRings, 1},
        {4, 0, 0, kStoryDeclaration, 1}, {6, 1, 1, kStoryRush, 1},
        {8, 0, 0, kStoryDeclaration, 1}, {9, 1, 1, kStoryStarJump, 2},
        {11, 2, 1, kStoryStarGlide, 2},  {12, 0, 0, kStoryFinalSpell, 1},
        {248, 1, 0, kStand, 0},          {20, 0, 0, kStoryStand, 0},
        {4, 0, 1, kStoryStand, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Reset();
        MakeStory({c.card}, 0);
        fighter->SetAction(kStoryStand);
        fighter->aiStep() = c.step;
        fighter->storyFlag = c.flag;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, c.action);
        // The CPU play keeps its own words in the story words.
        if (c.card < 248) {
            EXPECT_EQ(fighter->aiStep(), c.stepAfter);
        }
    }
}

// Step 1 of the ring pattern jumps toward the middle: forward from the left half facing
// right, by the story jump's speed (702 at 5 and more, 703 at -5 and less, else 701).
TEST_F(VosselStory, TheRingPatternJumpsTowardTheMiddle) {
    for (const float x : {200.0f, 1100.0f}) {
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(x);
            Reset();
            MakeStory({1}, 0);
            fighter->x = x;
            opponent->x = 640.0f;
            fighter->SetAction(kStoryStand);
            fighter->aiStep() = 1;
            fighter->ReadBattleInput();
            const float along = fighter->storyJumpVelocityX * static_cast<float>(fighter->facing);
            EXPECT_GT(along * (640.0f - x), -3.0f * 640.0f) << "at most 2 away from the middle";
            const std::int16_t want = fighter->storyJumpVelocityX >= 5.0f    ? kStoryJumpForward
                                      : fighter->storyJumpVelocityX <= -5.0f ? kStoryJumpBack
                                                                             : kStoryJumpUp;
            EXPECT_EQ(fighter->action, want);
            EXPECT_GE(fighter->storyJumpVelocityY, 10.0f);
            EXPECT_LE(fighter->storyJumpVelocityY, 15.0f);
            EXPECT_EQ(fighter->aiStep(), 2);
        }
    }
}

// A hit on a declared pattern sends the program back into it with its timer; an undeclared
// one back to its declaration.
TEST_F(VosselStory, AHitSendsTheProgramBackIntoItsPattern) {
    struct Case {
        std::uint16_t card;
        std::uint8_t declared;
        std::int16_t lowest;
        std::int16_t highest;
        std::int16_t timer;
    };
    const Case cases[] = {{1, 1, 1, 2, 600},
                          {5, 1, 1, 1, 180},
                          {10, 1, 1, 2, 180},
                          {14, 1, 1, 1, 180},
                          {3, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Reset();
        MakeStory({c.card}, 0);
        fighter->storyFlag = c.declared;
        fighter->aiStep() = 2;
        fighter->SetAction(50);
        fighter->ReadBattleInput();
        EXPECT_GE(fighter->aiStep(), c.lowest);
        EXPECT_LE(fighter->aiStep(), c.highest);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
    }
}

// 770 declares at frame 5 of part 0: full health, the break total cleared, the pattern
// running with its gauge and marker, and the band kept up 90 frames (its hum 120).
TEST_F(VosselStory, TheDeclarationStartsThePhaseWithItsBand) {
    MakeStory({0}, 0);
    fighter->hp = 100;
    fighter->damageTaken = 500;
    fighter->SetAction(kStoryDeclaration);
    RunUntil([&] { return fighter->storyFlag != 0; }, 100);
    EXPECT_EQ(fighter->frame, 5);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->damageTaken, 0);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_FALSE(Objects(*fighter, kObjectGauge).empty());
    EXPECT_FALSE(Objects(*fighter, kObjectMarker).empty());
    const auto band = Objects(*fighter, kObjectBand);
    ASSERT_EQ(band.size(), 13u);
    int lasting90 = 0;
    for (const CharacterObject* piece : band) lasting90 += piece->Param(3) == 90.0f ? 1 : 0;
    EXPECT_EQ(lasting90, 12);
    EXPECT_GT(RunWhileAction(kStoryDeclaration, 200), 0);
    EXPECT_EQ(fighter->action, kStand);
}

}  // namespace vossel_story_test_local
}  // namespace
