// Morvath in scenes: where each scenario event puts it and in which action, the waits that
// hold until its story stand, and its descent to the starting place and its drop.
#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_story_test_local {

using namespace morvath;

constexpr std::int16_t kStoryStand = 700;

class MorvathStory : public MorvathFixture {};

// The descents' set-up stops the fighter and sets their own fall (gravity 0.4).
TEST_F(MorvathStory, TheEntrancesPlaceTheFighter) {
    const SceneEventCase cases[] = {
        {9, 797, 0, 100.0f, 2.0f, 1, 0.0f, 0.0f, 0.4f},
        {30, kStoryStand, 0, 800.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {50, 797, 0, 480.0f, 900.0f, 1, 0.0f, 0.0f, 0.4f},
        {101, 798, 0, 800.0f, 900.0f, 1, 0.0f, 0.0f, 0.4f},
        {400, 788, 0, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {401, 788, 2, 480.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
}

TEST_F(MorvathStory, TheWaitsHoldUntilTheStoryStand) {
    const WaitEventCase cases[] = {
        {102, 0, 0, true},   {102, kStoryStand, 0, false},
        {106, 797, 3, true}, {111, kStoryStand, 0, false},
        {7, 797, 0, true},   {7, 0, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
    EXPECT_FALSE(fighter->OnScriptEvent(4242)) << "an unknown kind is done at once";
}

// Event 105 drops the fighter in 250 beyond an opponent facing right, facing it, 960 up.
TEST_F(MorvathStory, TheDropFallsInBehindTheOpponent) {
    opponent->facing = 1;
    EXPECT_FALSE(fighter->OnScriptEvent(105));
    EXPECT_EQ(fighter->action, 795);
    EXPECT_FLOAT_EQ(fighter->x, opponent->x + 250.0f);
    EXPECT_FLOAT_EQ(fighter->y, 960.0f);
    EXPECT_EQ(fighter->facing, -1);
}

// 797 falls until 150, hops up with a ring of eight puffs and lands at 480 whatever its x;
// 798 lands at 800 into the story stand.
TEST_F(MorvathStory, TheDescentsLandOnTheirPlace) {
    struct Case {
        std::int16_t action;
        float fromX;
        float landX;
        std::int16_t then;
    };
    for (const Case c : {Case{797, 300.0f, 480.0f, 0}, Case{798, 1000.0f, 800.0f, kStoryStand}}) {
        Reset();
        fighter->x = c.fromX;
        fighter->y = 900.0f;
        fighter->SetAction(c.action);
        const int hop = RunUntil([&] { return fighter->part == 1; }, 200);
        ASSERT_GT(hop, 0) << c.action;
        EXPECT_LE(fighter->y, 150.0f);
        EXPECT_EQ(Objects(*fighter, kObjectPuff).size(), 8u);
        ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 200), 0) << c.action;
        EXPECT_FLOAT_EQ(fighter->x, c.landX);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        EXPECT_GT(RunUntilAction(c.then, 100), 0) << c.action;
    }
}

}  // namespace morvath_story_test_local
}  // namespace
