// Pennoc's scenario events and story entrances: where each event places the fighter and what
// it starts, the waits for the story stand, the poses from their parts, the run-ins stopping
// on their lines, and the two declarations (only 770 with the break armour).
#include "fighters/pennoc/pennoc_fixture.h"
#include "fighters/pennoc/pennoc_story.h"
#include "support/story_event_bench.h"

namespace {
namespace pennoc_story_events_test_local {

using namespace pennoc;

class PennocStoryEvents : public StoryEventBench<PennocFixture> {};

TEST_F(PennocStoryEvents, ItsOwnEventsPlaceItAndAnswerDone) {
    const SceneEventCase cases[] = {
        {9, kStoryFallFromSky, 0, 70.0f, 240.0f, 1, 0.0f, 0.0f, 0.0f},
        {30, kStoryStand, 0, 800.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, kStoryEnterLeft, 0, 70.0f, 240.0f, 1, 12.0f, 0.0f, 0.5f},
        {101, kStoryEnterRight, 0, 1218.0f, 240.0f, 1, 12.0f, 0.0f, 0.5f},
        {120, 796, 0, 100.0f, 0.0f, 1, 13.0f, 15.0f, 0.5f},
        {400, kStoryPose, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {401, kStoryPose, 2, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {402, kStoryPose, 4, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {403, kStoryPose, 6, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    CheckSceneEvents(cases);
}

TEST_F(PennocStoryEvents, TheWaitsHoldUntilTheStoryStand) {
    const WaitEventCase cases[] = {
        {102, kStand, 0, true},       {102, kStoryStand, 0, false}, {106, kStoryEnterLeft, 3, true},
        {111, kStoryStand, 0, false}, {121, kStoryPose, 2, true},   {7, kStand, 0, false},
    };
    CheckWaitEvents(cases);
    CheckUnknownKindIsDone();
}

// 797 entered right of 480 is pulled back to 480 while it slides (it moves on from there
// each frame, less as it slows); 798 left of 800 pushed to 800. Each stops on its line and
// ends in its own stand.
TEST_F(PennocStoryEvents, TheRunInsStopOnTheirLines) {
    struct Case {
        std::uint32_t event;
        float startX, line;
        std::int16_t end;
    };
    for (const Case& c :
         {Case{50, 600.0f, 480.0f, kStand}, Case{101, 700.0f, 800.0f, kStoryStand}}) {
        Reset();
        fighter->OnScriptEvent(c.event);
        fighter->x = c.startX;
        fighter->y = 0.0f;
        EXPECT_GT(RunUntil([&] { return fighter->part == 3; }, 30), 0) << c.event;
        RunFrame();
        EXPECT_NEAR(fighter->x, c.line, 12.0f) << c.event;
        EXPECT_GT(RunUntilAction(c.end, 60), 0) << c.event;
        EXPECT_FLOAT_EQ(fighter->x, c.line) << c.event;
    }
}

// Both declarations restore full health and restart the story program at step 1; only 770
// opens the break armour with its gauge and marker.
TEST_F(PennocStoryEvents, OnlyTheFirstDeclarationOpensTheBreakArmour) {
    for (const std::int16_t declaration : {kStoryDeclaration, kStoryDeclarationInPlace}) {
        Reset();
        const bool withBreak = declaration == kStoryDeclaration;
        fighter->hp = 100;
        fighter->SetAction(declaration);
        ASSERT_GT(RunUntil([&] { return fighter->cardDeclared != 0; }, 40), 0) << declaration;
        EXPECT_EQ(fighter->hp, fighter->maxHp) << declaration;
        EXPECT_EQ(fighter->storyFlag, 1) << declaration;
        EXPECT_EQ(fighter->aiStep(), 1) << declaration;
        EXPECT_EQ(fighter->storyPhase(), withBreak ? kStoryPhaseRunning : 0) << declaration;
        EXPECT_EQ(Objects(*fighter, kObjectGauge).empty(), !withBreak) << declaration;
        EXPECT_EQ(Objects(*fighter, kObjectMarker).empty(), !withBreak) << declaration;
        EXPECT_GT(RunUntilAction(kStoryStand, 60), 0) << declaration;
    }
}

}  // namespace pennoc_story_events_test_local
}  // namespace
