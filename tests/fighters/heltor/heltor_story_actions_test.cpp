// Heltor's story and scene actions on their own: the dashes, the run-ins' lines, the flight
// off the stage, the leap and walk, the pose chain's repeat and the set-up-only holds.
#include <algorithm>

#include "fighters/heltor/heltor_story_fixture.h"

namespace {
namespace heltor_story_actions_test_local {

using namespace heltor;

class HeltorStoryActions : public HeltorStoryFixture {};

TEST_F(HeltorStoryActions, TheDashForwardLaunchesAtFrameThreeCruisesAtTwelveAndEndsIdle) {
    fighter->SetAction(kStoryDashForward);
    ASSERT_GT(RunUntil([&] { return fighter->vx > 0.0f; }, 20), 0);
    EXPECT_FLOAT_EQ(fighter->vx, 15.0f);
    EXPECT_EQ(fighter->frame, 3);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 20), 0);
    float lowest = fighter->vx;
    ASSERT_GT(RunUntil(
                  [&] {
                      if (fighter->part == 1) lowest = std::min(lowest, fighter->vx);
                      return fighter->part == 2;
                  },
                  60),
              0);
    EXPECT_FLOAT_EQ(lowest, 12.0f);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryDashForward; }, 60), 0);
    EXPECT_EQ(fighter->action, kStoryIdle);
}

TEST_F(HeltorStoryActions, TheDashBackHopsAndLandsIntoItsLastPart) {
    const float start = fighter->x;
    fighter->SetAction(kStoryDashBack);
    ASSERT_GT(RunUntil([&] { return fighter->y > 0.0f; }, 20), 0);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 60), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_LT(fighter->x, start);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryDashBack; }, 60), 0);
    EXPECT_EQ(fighter->action, kStoryIdle);
}

// A run-in that lands beyond its line is put on it and never runs past it.
TEST_F(HeltorStoryActions, TheRunInsKeepToTheirLines) {
    struct Case {
        std::uint32_t kind;
        float landX;
        float line;
        float side;  // +1: x stays at most the line, -1: at least
    };
    const Case cases[] = {{50, 470.0f, 480.0f, 1.0f}, {101, 810.0f, 800.0f, -1.0f}};
    for (const Case& c : cases) {
        fighter->facing = static_cast<std::int8_t>(c.side);
        fighter->OnScriptEvent(c.kind);
        fighter->x = c.landX;
        fighter->y = 0.5f;
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 60), 0) << c.kind;
        RunFrame();  // the landing frame's motion; from here on it runs along the floor
        while (fighter->action == 797 || fighter->action == 798) {
            EXPECT_LE((fighter->x - c.line) * c.side, 0.0f) << c.kind;
            RunFrame();
        }
        EXPECT_EQ(fighter->action, kStand) << c.kind;
        EXPECT_FLOAT_EQ(fighter->x, c.line) << c.kind;
    }
}

// The flight off frees the fighter of the walls, rises and ends rather than flying forever.
TEST_F(HeltorStoryActions, TheFlightOffLeavesTheWallsAndEnds) {
    fighter->OnScriptEvent(304);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 20), 0);
    EXPECT_EQ(fighter->stageBound, 0);
    EXPECT_FLOAT_EQ(fighter->vx, 20.0f);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryFlyOff; }, 400), 0);
    EXPECT_EQ(fighter->action, kStoryIdle);
    EXPECT_GT(fighter->y, 0.0f);
}

TEST_F(HeltorStoryActions, TheLeapFromPartSixLandsOnX480AndTheWalkGoesOn) {
    fighter->x = 800.0f;
    fighter->OnScriptEvent(338);
    ASSERT_GT(RunUntil([&] { return fighter->part == 10; }, 200), 0);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryLeapAndWalk; }, 60), 0);
    EXPECT_EQ(fighter->action, kStoryIdle);
    // Put straight into part 5 the fighter walks at 5 a frame for as long as it stays there.
    fighter->x = 200.0f;
    fighter->OnScriptEvent(336);
    RunFrame();
    const float x = fighter->x;
    for (int i = 0; i < 50; ++i) RunFrame();
    EXPECT_EQ(fighter->action, kStoryLeapAndWalk);
    EXPECT_EQ(fighter->part, 5);
    EXPECT_FLOAT_EQ(fighter->x - x, 250.0f);
    // The leap of 313 lands into part 4 and ends in the idle at the start of part 5.
    fighter->x = 400.0f;
    fighter->OnScriptEvent(313);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryLeapAndWalk; }, 200), 0);
    EXPECT_EQ(fighter->action, kStoryIdle);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
}

TEST_F(HeltorStoryActions, ThePoseChainRepeatsItsPartsTwentyFourAndTwentyFive) {
    fighter->OnScriptEvent(333);
    for (int i = 0; i < 200; ++i) {
        RunFrame();
        ASSERT_EQ(fighter->action, kStoryPoseChain);
        ASSERT_TRUE(fighter->part == 24 || fighter->part == 25) << fighter->part;
    }
    // The opening's last pose runs into the idle at part 4.
    fighter->OnScriptEvent(303);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryPoseChain; }, 200), 0);
    EXPECT_EQ(fighter->action, kStoryIdle);
}

TEST_F(HeltorStoryActions, TheSetUpOnlyActionsHoldTheirFirstFrameStill) {
    for (std::int16_t id : {722, 730, 731, 732, 733}) {
        fighter->vx = 4.0f;
        fighter->actionCounter() = 9;
        fighter->SetAction(id);
        for (int i = 0; i < 30; ++i) RunFrame();
        EXPECT_EQ(fighter->action, id);
        EXPECT_EQ(fighter->part, 0);
        EXPECT_EQ(fighter->frame, 0);
        EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
        EXPECT_EQ(fighter->actionCounter(), id == 722 ? 9 : 0) << id;
    }
}

}  // namespace heltor_story_actions_test_local
}  // namespace
