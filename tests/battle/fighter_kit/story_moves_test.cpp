// The kit's story moves on a synthetic pattern: the dash launches on frame 3, cruises at 12,
// brakes after 30 ticks of its run and ends in the story stand; the back hop launches as its
// part 1 begins, lands into its slide and ends in the story stand;
// the drop lands into its part 1; the run-ins' set-ups clear the stop count, the one from the
// right launching at 15 under gravity 0.5 from rest; the run-in lands, slows, hops back and
// lands on its line;
// the line run-in lands, slows and stops on its line;
// a story opponent's input words are cleared.
#include "battle/fighter_kit/story_moves.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/action_steps.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {
namespace story_moves_test_local {

using namespace fighter_kit;

constexpr std::int16_t kStoryStand = 700;
constexpr std::int16_t kDash = 707;
constexpr std::int16_t kBackHop = 708;
constexpr std::int16_t kDrop = 795;
constexpr std::int16_t kRunIn = 798;

class StoryMovesTest : public testing::Test {
  protected:
    StoryMovesTest() {
        pattern_.Action(0).Frame(1);
        pattern_.Action(kStoryStand).Loop().Frame(8);
        // Both: four frames of 2 ticks, a looping part, a part of 5 frames of 6 ticks.
        for (std::int16_t id : {kDash, kBackHop}) {
            pattern_.Action(id).Frame(2).Frame(2).Frame(2).Frame(2);
            pattern_.Part().Loop().Frame(4).Part().Frame(6).Frame(6).Frame(6).Frame(6).Frame(6);
        }
        pattern_.Action(kDrop).Loop().Frame(4).Part().Frame(3).Frame(3);
        pattern_.Action(kRunIn).Loop().Frame(4).Part().Loop().Frame(4).Part().Frame(2);
        pattern_.Part().Loop().Frame(4).Part().Frame(3).Frame(3);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(StoryMovesTest, TheDashLaunchesCruisesBrakesAndStands) {
    TestFighter& t = *fighter_;
    t.SetAction(kDash);
    int frames = 0;
    while (!(t.part == 0 && t.frame == 3) && frames < 20) {
        UpdateStoryDash(t);
        ++frames;
    }
    EXPECT_FLOAT_EQ(t.vx, 15.0f);  // launched as frame 3 began
    for (int i = 0; i < 10; ++i) UpdateStoryDash(t);
    EXPECT_EQ(t.part, 1);
    EXPECT_FLOAT_EQ(t.vx, 12.0f);  // held at the cruise
    int run = 0;
    while (t.part == 1 && run < 100) {
        UpdateStoryDash(t);
        ++run;
    }
    EXPECT_GE(run, 20);
    EXPECT_LE(run, 32);
    int braking = 0;
    while (t.action == kDash && braking < 100) {
        UpdateStoryDash(t);
        ++braking;
    }
    EXPECT_EQ(t.action, kStoryStand);
    EXPECT_EQ(t.vx, 0.0f);
}

TEST_F(StoryMovesTest, TheBackHopLandsIntoItsSlideAndStands) {
    TestFighter& t = *fighter_;
    t.SetAction(kBackHop);
    while (t.part == 0) UpdateStoryHopBack(t);
    EXPECT_FLOAT_EQ(t.vx, -14.0f);
    EXPECT_FLOAT_EQ(t.vy, 4.0f);
    // In the air (the bench moves the fighter itself): it falls by 0.5 a frame.
    t.y = 30.0f;
    UpdateStoryHopBack(t);
    EXPECT_FLOAT_EQ(t.vy, 3.5f);
    // The floor stops the fall in the slide.
    t.y = 1.0f;
    t.vy = -2.0f;
    UpdateStoryHopBack(t);
    EXPECT_EQ(t.part, 2);
    EXPECT_EQ(t.y, 0.0f);
    EXPECT_EQ(t.vy, 0.0f);
    EXPECT_EQ(t.gravity, 0.0f);
    // A fall still above the floor goes on.
    t.SetAction(kBackHop);
    t.GotoPart(1);
    t.y = 10.0f;
    t.vy = -2.0f;
    UpdateStoryHopBack(t);
    EXPECT_EQ(t.part, 1);
    // The slide gains 2 a frame up to 0; the chain's end stands.
    t.GotoPart(2);
    t.y = 0.0f;
    t.vx = -5.0f;
    UpdateStoryHopBack(t);
    EXPECT_FLOAT_EQ(t.vx, -3.0f);
    int frames = 0;
    while (t.action == kBackHop && frames < 100) {
        UpdateStoryHopBack(t);
        ++frames;
    }
    EXPECT_EQ(t.action, kStoryStand);
    EXPECT_EQ(t.vx, 0.0f);
}

TEST_F(StoryMovesTest, TheDropFallsSlowlyAndLandsIntoItsSecondPart) {
    TestFighter& t = *fighter_;
    t.SetAction(kDrop);
    t.y = 100.0f;
    t.vy = 0.0f;
    UpdateStoryDrop(t, false);
    EXPECT_FLOAT_EQ(t.vy, -0.3f);
    EXPECT_EQ(t.part, 0);
    t.y = 0.0f;
    t.vx = 4.0f;
    UpdateStoryDrop(t, false);
    EXPECT_EQ(t.part, 1);
    EXPECT_EQ(t.y, 0.0f);
    EXPECT_EQ(t.vx, 0.0f);
    int frames = 0;
    while (t.action == kDrop && frames < 50) {
        UpdateStoryDrop(t, false);
        ++frames;
    }
    EXPECT_EQ(t.action, kStoryStand);
}

TEST_F(StoryMovesTest, TheRunInHopsBackAfterTwoFramesAtRestAndLandsOnItsLine) {
    TestFighter& t = *fighter_;
    t.SetAction(kRunIn);
    t.actionCounters[0] = 0;
    t.y = 0.0f;
    t.vx = 1.5f;
    t.vy = 0.0f;
    t.gravity = 0.5f;
    UpdateStoryRunIn(t, 800.0f, kStoryStand);
    ASSERT_EQ(t.part, 1);
    UpdateStoryRunIn(t, 800.0f, kStoryStand);
    EXPECT_FLOAT_EQ(t.vx, 0.75f);
    UpdateStoryRunIn(t, 800.0f, kStoryStand);  // at rest: the first frame
    EXPECT_EQ(t.part, 1);
    EXPECT_EQ(t.actionCounters[0], 1);
    UpdateStoryRunIn(t, 800.0f, kStoryStand);  // the second: the hop back
    EXPECT_EQ(t.part, 2);
    EXPECT_FLOAT_EQ(t.vx, -5.0f);
    EXPECT_FLOAT_EQ(t.vy, 5.0f);
    t.x = 900.0f;
    t.y = 0.0f;
    t.vy = -1.0f;
    UpdateStoryRunIn(t, 800.0f, kStoryStand);
    EXPECT_EQ(t.part, 4);
    EXPECT_EQ(t.x, 800.0f);
    EXPECT_EQ(t.vx, 0.0f);
    int frames = 0;
    while (t.action == kRunIn && frames < 50) {
        UpdateStoryRunIn(t, 800.0f, kStoryStand);
        ++frames;
    }
    EXPECT_EQ(t.action, kStoryStand);
}

// A run-in entered with the motion and stop count of whatever came before it.
TEST_F(StoryMovesTest, TheRunInsSetUpsClearTheStopCountAndTheRightOneLaunches) {
    TestFighter& t = *fighter_;
    struct Case {
        void (*enter)(CharacterEx&, int);
        float vx, vy, gravity;
    };
    const Case cases[] = {
        {EnterStoryRunIn, 3.0f, -2.0f, 0.3f},           // 797 keeps the motion its event gave
        {EnterStoryRunInFromRight, 15.0f, 0.0f, 0.5f},  // 798 from rest
    };
    for (const Case& c : cases) {
        t.SetAction(kRunIn);
        t.actionCounters[0] = 5;
        t.vx = 3.0f;
        t.vy = -2.0f;
        t.gravity = 0.3f;
        t.motionAux = 1.0f;
        c.enter(t, 0);
        EXPECT_EQ(t.actionCounters[0], 0);
        EXPECT_FLOAT_EQ(t.vx, c.vx);
        EXPECT_FLOAT_EQ(t.vy, c.vy);
        EXPECT_FLOAT_EQ(t.gravity, c.gravity);
    }
    EXPECT_EQ(t.motionAux, 0.0f);  // the launch starts from a stop
}

TEST_F(StoryMovesTest, TheLineRunInLandsAndSlowsToAStopNeverPastItsLine) {
    TestFighter& t = *fighter_;
    t.SetAction(kRunIn);
    EnterStoryLineRunIn(t);
    EXPECT_FLOAT_EQ(t.vx, 12.0f);
    EXPECT_FLOAT_EQ(t.gravity, 0.5f);
    t.y = 40.0f;
    UpdateStoryLineRunIn(t, 480.0f, true, 0);
    EXPECT_FLOAT_EQ(t.vy, -0.5f);
    EXPECT_EQ(t.part, 0);
    t.y = 0.0f;
    t.vy = -3.0f;
    UpdateStoryLineRunIn(t, 480.0f, true, 0);
    ASSERT_EQ(t.part, 3);
    EXPECT_EQ(t.vy, 0.0f);
    // The slide loses 0.75 a frame; from the left it is held at the line, from the right too.
    t.x = 470.0f;
    UpdateStoryLineRunIn(t, 480.0f, true, 0);
    EXPECT_FLOAT_EQ(t.vx, 11.25f);
    EXPECT_EQ(t.x, 470.0f);
    t.x = 490.0f;
    UpdateStoryLineRunIn(t, 480.0f, true, 0);
    EXPECT_EQ(t.x, 480.0f);
    t.x = 790.0f;
    UpdateStoryLineRunIn(t, 800.0f, false, 0);
    EXPECT_EQ(t.x, 800.0f);
    // At a stop it stands on the line; the sequence's end starts the next action.
    t.x = 300.0f;
    t.vx = 0.5f;
    UpdateStoryLineRunIn(t, 480.0f, true, 0);
    EXPECT_EQ(t.vx, 0.0f);
    EXPECT_EQ(t.x, 480.0f);
    t.GotoPart(4);
    int frames = 0;
    while (t.action == kRunIn && frames < 50) {
        UpdateStoryLineRunIn(t, 480.0f, true, kStoryStand);
        ++frames;
    }
    EXPECT_EQ(t.action, kStoryStand);
}

TEST_F(StoryMovesTest, AStoryOpponentsInputIsClearedEveryFrame) {
    TestFighter& t = *fighter_;
    t.stickX = 1;
    t.stickY = -1;
    t.movementFlags = 3;
    t.commandFlags = 707;
    for (std::int32_t& held : t.heldCounts) held = 5;
    ClearStoryInput(t);
    EXPECT_EQ(t.stickX, 0);
    EXPECT_EQ(t.stickY, 0);
    EXPECT_EQ(t.movementFlags, 0u);
    EXPECT_EQ(t.commandFlags, 0u);
    for (std::int32_t held : t.heldCounts) EXPECT_EQ(held, 0);
}

}  // namespace story_moves_test_local
}  // namespace
