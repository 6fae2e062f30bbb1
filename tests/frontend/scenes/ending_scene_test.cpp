#include "frontend/scenes/ending_scene.h"

#include <gtest/gtest.h>

#include <thread>

#include "../fake_battle_session.h"
#include "../system_fixture.h"
#include "battle/manager/battle_system.h"
#include "devtools/battle/stub_story_sequence.h"
#include "fake_scene_animation.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "support/offscreen_renderer.h"

namespace {

constexpr int kEscKey = 1;

// An ending scenario that runs for a number of frames, asks for the staff roll on one of
// them and waits at the staff roll's cues.
struct ScriptedStory : StubStorySequence {
    void StartEnding() override { ++endings; }
    void Draw() override { ++draws; }
    std::int8_t Update() override {
        ++frames;
        if (frames == staffRollAt) {
            staffRollRequested = 1;
            waitingForCue = 1;
        }
        return frames < length ? 1 : -1;
    }
    int endings = 0;
    int draws = 0;
    int frames = 0;
    int length = 20;
    int staffRollAt = 5;
};

// The story battle objects with a scripted story sequence, for the player's Ostlin.
class ScriptedStoryObjects {
  public:
    ScriptedStoryObjects() {
        BattleObjectFactories factories;
        factories.storySequence = [this] {
            auto story = std::make_unique<ScriptedStory>();
            story_ = story.get();
            return story;
        };
        SetBattleObjectFactories(factories);
        CreateStoryBattleObjects();
        GetMatchSettings()->players[0].character = 16;
    }
    ~ScriptedStoryObjects() {
        DeleteBattleObjects();
        SetBattleObjectFactories({});
        while (!GetMenuStack()->menus.empty()) PopMenu();
        ClearSceneRequest();
    }
    ScriptedStory* story() const { return story_; }

  private:
    ScriptedStory* story_ = nullptr;
};

class EndingScene : public ::testing::Test {
  protected:
    SceneId Frame(Ending* ending) {
        input_.Tick();
        return ending->Update();
    }

    ScriptedSystemInput input_;
    ScopedFakeAnimations animations_;
    ScriptedStoryObjects objects_;
    ScriptedStory* story_ = objects_.story();
};

TEST_F(EndingScene, TheScenarioRunsFirstAndItsRequestStartsTheStaffRollBesideIt) {
    animations_.script.frames = 100;
    animations_.script.cues = {3};
    Ending ending;
    ending.Enter(kSceneBattle);
    ASSERT_NE(story_, nullptr);
    EXPECT_EQ(story_->endings, 1);
    EXPECT_EQ(animations_.script.loaded,
              std::vector<std::string>{"data/scene/staffroll/staffroll_ostlin.txt"});
    for (int frame = 1; frame < 5; ++frame) EXPECT_EQ(Frame(&ending), kSceneEnding);
    EXPECT_EQ(animations_.script.updates, 0);
    // The request: the staff roll plays from the same frame, and its cue releases the
    // scenario's wait.
    EXPECT_EQ(Frame(&ending), kSceneEnding);
    EXPECT_TRUE(ending.IsStaffRollRunning());
    EXPECT_EQ(story_->waitingForCue, 1);
    Frame(&ending);
    Frame(&ending);
    EXPECT_EQ(story_->waitingForCue, 0);
    // The staff roll's end is the title's turn.
    SceneId next = kSceneEnding;
    int frames = 0;
    while (next == kSceneEnding && frames++ < 200) next = Frame(&ending);
    EXPECT_EQ(next, kSceneTitle);
    EXPECT_EQ(animations_.script.updates, 100);
}

TEST_F(EndingScene, EscDoesNothingDuringTheScenarioAndLeavesAfterIt) {
    animations_.script.frames = 1000;
    Ending ending;
    ending.Enter(kSceneBattle);
    story_->staffRollAt = -1;  // a scenario that never asks for the staff roll
    input_.keys()->SetKey(kEscKey, true);
    EXPECT_EQ(Frame(&ending), kSceneEnding);
    input_.keys()->SetKey(kEscKey, false);
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(Frame(&ending), kSceneEnding);
    EXPECT_FALSE(ending.IsScenarioRunning());
    input_.keys()->SetKey(kEscKey, true);
    EXPECT_EQ(Frame(&ending), kSceneTitle);
}

TEST_F(EndingScene, EscDuringTheStaffRollAfterTheScenarioLeaves) {
    animations_.script.frames = 1000;
    Ending ending;
    ending.Enter(kSceneBattle);
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(Frame(&ending), kSceneEnding);
    EXPECT_FALSE(ending.IsScenarioRunning());
    EXPECT_TRUE(ending.IsStaffRollRunning());
    input_.keys()->SetKey(kEscKey, true);
    EXPECT_EQ(Frame(&ending), kSceneTitle);
}

class StayingMenu : public Menu {
  public:
    bool Update() override { return true; }
    void Draw() override {}
};

TEST_F(EndingScene, AnOpenMenuHoldsTheEndingUntilItAsksForAScene) {
    Ending ending;
    ending.Enter(kSceneBattle);
    PushMenu(std::make_unique<StayingMenu>());
    EXPECT_EQ(Frame(&ending), kSceneEnding);
    EXPECT_EQ(story_->frames, 0);
    GetSceneRequest()->scene = kSceneTitle;
    EXPECT_EQ(Frame(&ending), kSceneTitle);
    ending.Leave(kSceneTitle);
    EXPECT_FALSE(IsMenuOpen());
}

// The battle before the ending is left (clearing the story's scenario player) before the
// ending enters, and destroyed on the deleter thread after; the release its destruction
// starts leaves that player alone. The ending's scenario starts and draws on its first
// frame while the release still runs: the game thread never waits for it.
class EndingAfterBattle : public OffscreenRendererTest {
  protected:
    ScriptedSystemInput input_;
    ScopedFakeAnimations animations_;
    ScriptedStoryObjects objects_;
};

TEST_F(EndingAfterBattle, TheScenarioStartsOnTheFirstFrameWhileTheBattlesReleaseRuns) {
    animations_.script.frames = 1000;
    ScriptedStory* story = objects_.story();
    FakeBattleSession session;
    session.HoldJob("release");
    auto* battle = new CBattle;
    Ending ending;
    battle->Leave(kSceneEnding);
    ending.Enter(kSceneBattle);
    std::thread deleter([battle] { delete battle; });
    ASSERT_TRUE(session.WaitFor("release begins"));
    deleter.join();
    auto frame = [&] {
        input_.Tick();
        const SceneId next = ending.Update();
        ending.Render();
        return next;
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frame(), kSceneEnding);
    EXPECT_EQ(IsLoaderBusy(), kLoaderReleaseBattle);
    EXPECT_EQ(story->endings, 1);
    EXPECT_EQ(story->frames, 5);
    EXPECT_EQ(story->draws, 5);
    session.ReleaseJob("release");
    JoinLoader();
    const auto log = session.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "leave");
}

TEST(EndingWithoutStory, TheStaffRollStillPlays) {
    ScriptedSystemInput input;
    ScopedFakeAnimations animations;
    animations.script.frames = 10;
    Ending ending;
    ending.Enter(kSceneBattle);
    SceneId next = kSceneEnding;
    for (int frame = 0; frame < 20 && next == kSceneEnding; ++frame) next = ending.Update();
    EXPECT_EQ(next, kSceneTitle);
    EXPECT_EQ(animations.script.updates, 10);
}

}  // namespace
