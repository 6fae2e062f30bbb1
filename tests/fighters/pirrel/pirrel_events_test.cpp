// Pirrel's scenario events: where each entrance puts the fighter and into which move, the
// waits for the story stand, and the walk-in fading the fighter in until its line.
#include <gtest/gtest.h>

#include "pirrel_fixture.h"

namespace {
namespace pirrel_events_test_local {

using namespace pirrel;

class PirrelEventsTest : public PirrelFixture {};

TEST_F(PirrelEventsTest, EachEntranceStartsItsMoveWhereItSays) {
    // The opponent stands at 800 facing left: the drop comes 250 ahead of it, facing it.
    const SceneEventCase cases[] = {
        {9, 797, 0, 100.0f, 2.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, 797, 0, 280.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {101, 798, 0, 1000.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {105, 795, 0, 550.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
    // 120 puts the fighter at x 100 facing right into the common jump-in 796, whose own set-up
    // then gives its launch.
    Reset();
    fighter->facing = -1;
    EXPECT_FALSE(fighter->OnScriptEvent(120));
    EXPECT_EQ(fighter->action, 796);
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    EXPECT_EQ(fighter->facing, 1);
}

TEST_F(PirrelEventsTest, TheWaitsHoldUntilTheStoryStand) {
    for (const std::uint32_t kind : {102u, 106u, 111u, 121u}) {
        for (const WaitEventCase& c :
             {WaitEventCase{kind, kStoryStance, 0, false}, WaitEventCase{kind, kStand, 0, true}}) {
            CheckWaitEvent(c);
        }
    }
}

// Started at x 280 it walks forward at 3 with the alpha level rising by 3 a frame from 0, and
// the first frame that finds it at 480 or beyond puts it there, fully visible, standing.
TEST_F(PirrelEventsTest, TheWalkInFadesInAndStandsAtItsLine) {
    ASSERT_FALSE(fighter->OnScriptEvent(50));
    EXPECT_EQ(fighter->alphaLevel, 0);
    RunFrame();
    EXPECT_FLOAT_EQ(fighter->vx, 3.0f);
    EXPECT_EQ(fighter->actionCounter(), 3);
    const int frames = RunUntilAction(kStand, 200);
    ASSERT_GT(frames, 0);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
    EXPECT_GE(fighter->alphaLevel, 235);
}

}  // namespace pirrel_events_test_local
}  // namespace
