// Pirrel's scenario events: every kind of its table with its answer and effect, where each
// entrance puts the fighter and into which move, the waits for the story stand, and the
// walk-in fading the fighter in until its line.
#include <gtest/gtest.h>

#include "battle/object/common_object_ids.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_events_test_local {

using namespace pirrel;

class PirrelEventsTest : public PirrelFixture {};

// Each kind answers done (false) or busy (true) from the story stand 700, and leaves the
// fighter in the action it names (-1: the stand it was in); a kind it does not know is done.
TEST_F(PirrelEventsTest, EveryKindAnswersAndActsAsItsTableSays) {
    struct Case {
        std::uint32_t kind;
        bool busy;
        std::int16_t action;
    };
    const Case cases[] = {
        {1, false, -1},   {2, false, -1},   {3, false, -1},   {4, false, -1},   {5, false, kStand},
        {6, false, 790},  {7, true, -1},    {8, false, 139},  {11, false, -1},  {51, true, -1},
        {102, false, -1}, {103, false, -1}, {104, false, -1}, {106, false, -1}, {110, false, 796},
        {111, false, -1}, {113, false, -1}, {121, false, -1}, {999, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Reset();
        fighter->SetAction(kStoryStance);
        EXPECT_EQ(fighter->OnScriptEvent(c.kind), c.busy);
        EXPECT_EQ(fighter->action, c.action < 0 ? kStoryStance : c.action);
    }
    // 1 puts the fighter at x 100; 5 at the origin; 6 drops it in from (480, 800) through the
    // falling part of 790; 8 boards the carrier 999.
    Reset();
    fighter->OnScriptEvent(1);
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    fighter->x = 300.0f;
    fighter->y = 50.0f;
    fighter->OnScriptEvent(5);
    EXPECT_FLOAT_EQ(fighter->x, 0.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    fighter->OnScriptEvent(6);
    EXPECT_EQ(fighter->part, 2);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
    EXPECT_FLOAT_EQ(fighter->y, 800.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.25f);
    Reset();
    fighter->OnScriptEvent(8);
    EXPECT_EQ(Objects(*fighter, kObjectScriptCarrier).size(), 1u);
}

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
