// The logo, the opening and the loading screen: how long each stays.
#include <gtest/gtest.h>

#include <thread>

#include "../fake_battle_session.h"
#include "../system_fixture.h"
#include "fake_scene_animation.h"
#include "frontend/scenes/loading_scene.h"
#include "frontend/scenes/logo_scene.h"
#include "frontend/scenes/opening_scene.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/startup_steps.h"

namespace {

constexpr int kConfirmKey = 44;

// Runs updates until the scene asks for another; the number of updates it stayed.
int FramesUntilChange(IScene* scene, SceneId own, SceneId* next, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
        *next = scene->Update();
        if (*next != own) return frame;
    }
    return -1;
}

TEST(LogoScene, StaysAtLeast180FramesAndUntilTheSystemDataHasLoaded) {
    FakeBattleSession session;
    {
        // A short load: 180 frames.
        CLogo logo;
        SceneId next = 0;
        EXPECT_EQ(FramesUntilChange(&logo, kSceneLogo, &next), CLogo::kMinimumFrames);
        EXPECT_EQ(next, kSceneTitle);
    }
    {
        // A job that runs for 300 frames keeps the logo up for all of them.
        session.HoldJob("release");
        std::thread starter([] { StartLoaderJob(kLoaderReleaseBattle); });
        ASSERT_TRUE(session.WaitFor("release begins"));
        CLogo logo;
        for (int frame = 1; frame <= 300; ++frame) ASSERT_EQ(logo.Update(), kSceneLogo) << frame;
        session.ReleaseJob("release");
        starter.join();
        JoinLoader();
        EXPECT_EQ(logo.Update(), kSceneTitle);
    }
}

// What the title needs loads in start-up steps after the first frame; however short the
// logo, the title never starts before the last of them has run.
TEST(LogoScene, StaysUntilTheStartUpStepsHaveRun) {
    FakeBattleSession session;
    AddStartupStep([] {});
    CLogo logo;
    for (int frame = 1; frame <= 300; ++frame) ASSERT_EQ(logo.Update(), kSceneLogo) << frame;
    EXPECT_TRUE(RunStartupStep());
    EXPECT_EQ(logo.Update(), kSceneTitle);
}

TEST(LoadingScene, StartsTheMatchJobAndGoesToTheBattleOnceItEnded) {
    FakeBattleSession session;
    session.HoldJob("start");
    CLoading loading;
    ASSERT_TRUE(session.WaitFor("start"));
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(loading.Update(), kSceneLoading);
    session.ReleaseJob("start");
    JoinLoader();
    // The first update after the job ended leaves.
    EXPECT_EQ(loading.Update(), kSceneBattle);
}

TEST(LoadingScene, AJobThatEndedAtOnceLeavesOnTheFirstUpdate) {
    FakeBattleSession session;
    CLoading loading;
    JoinLoader();
    EXPECT_EQ(loading.Update(), kSceneBattle);
}

class OpeningScene : public ::testing::Test {
  protected:
    ScriptedSystemInput input_;
    ScopedFakeAnimations animations_;
};

TEST_F(OpeningScene, PlaysTheOpeningToItsEndThenTheTitle) {
    animations_.script.frames = 30;
    {
        Opening opening;
        ASSERT_EQ(animations_.script.loaded, std::vector<std::string>{kOpeningAnimationPath});
        SceneId next = 0;
        EXPECT_EQ(FramesUntilChange(&opening, kSceneOpening, &next), 30);
        EXPECT_EQ(next, kSceneTitle);
    }
    EXPECT_EQ(animations_.script.unloads, 1);
}

TEST_F(OpeningScene, OnlyAConfirmPressSkipsItNotAHeldButton) {
    animations_.script.frames = 1000;
    // Held from before the opening: the counter is past 1 when it starts.
    input_.keys()->SetKey(kConfirmKey, true);
    input_.Tick();
    input_.Tick();
    Opening opening;
    for (int frame = 0; frame < 10; ++frame) {
        input_.Tick();
        EXPECT_EQ(opening.Update(), kSceneOpening);
    }
    input_.keys()->SetKey(kConfirmKey, false);
    input_.Tick();
    EXPECT_EQ(opening.Update(), kSceneOpening);
    input_.keys()->SetKey(kConfirmKey, true);
    input_.Tick();
    EXPECT_EQ(opening.Update(), kSceneTitle);
}

}  // namespace
