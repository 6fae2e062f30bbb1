/*
 * Drives CBattle against a fake session and checks what the scene manager sees of it: which scene
 * id Update returns, which frames Render draws, and what leaving and destroying the scene do. The
 * factory is checked for building that same scene. Releasing a battle runs as a loader job, so a
 * test that deletes one calls JoinLoader before it looks at the log or goes on. Game mode, replay
 * mode, configuration and the constructor table are shared by the tests.
 */
#include "frontend/scenes/battle_scene.h"

#include <gtest/gtest.h>

#include "fake_battle_session.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/scenes/fade.h"
#include "frontend/scenes/scene_factory.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/scene_manager.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/player_records.h"
#include "frontend/system/screen_overlay.h"
#include "frontend/system/system_step.h"
#include "support/offscreen_renderer.h"

namespace {

TEST(BattleScene, TheManagersResultPicksTheNextScene) {
    FakeBattleSession session;
    struct Case {
        int32_t result;
        int32_t game_mode;
        int32_t replay_mode;
        SceneId next;
    };
    // Result 7 matches no named outcome and keeps the battle running. For kBattleToSelection,
    // playback outranks the mode: arcade goes to kSceneSelectScenario while recording but to the
    // title in playback.
    const Case cases[] = {
        {kBattleContinue, kGameModeVersusPlayer, kReplayOff, kSceneBattle},
        {7, kGameModeVersusPlayer, kReplayOff, kSceneBattle},
        {kBattleToSelection, kGameModeVersusComputer, kReplayOff, kSceneSelect},
        {kBattleToSelection, kGameModePractice, kReplayRecording, kSceneSelect},
        {kBattleToSelection, kGameModeStory, kReplayOff, kSceneSelectScenario},
        {kBattleToSelection, kGameModeArcade, kReplayRecording, kSceneSelectScenario},
        {kBattleToSelection, kGameModeArcade, kReplayPlayback, kSceneTitle},
        {kBattleToSelection, kGameModeVersusPlayer, kReplayPlayback, kSceneTitle},
        // One story stage from the results menu has no selection to go back to.
        {kBattleToSelection, kGameModeStoryStage, kReplayRecording, kSceneTitle},
        {kBattleToTitle, kGameModeStory, kReplayOff, kSceneTitle},
        {kBattleToEnding, kGameModeStory, kReplayOff, kSceneEnding},
    };
    // One scene serves all the rows, so Update has to read the modes and the result anew on each
    // call.
    CBattle battle;
    for (const Case& c : cases) {
        SetGameMode(c.game_mode);
        SetReplayMode(c.replay_mode);
        session.result = c.result;
        EXPECT_EQ(battle.Update(), c.next) << c.result << " in mode " << c.game_mode;
    }
    SetReplayMode(kReplayOff);
}

class BattleSceneDrawing : public OffscreenRendererTest {};

TEST_F(BattleSceneDrawing, FrameSkipDrawsEverySecondFrameStartingWithTheSecond) {
    FakeBattleSession session;
    for (uint8_t skip : {0, 1}) {
        GetConfigData()->frameSkip = skip;
        // A new battle for each setting starts the skip pattern afresh, so the first frame of the
        // second run is the skipped one.
        CBattle battle;
        std::vector<bool> drawn;
        for (int frame = 0; frame < 4; ++frame) drawn.push_back(battle.Render());
        if (skip) {
            EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true}));
        } else {
            EXPECT_EQ(drawn, (std::vector<bool>{true, true, true, true}));
        }
    }
    // Four draws without skipping plus two with it make six: a frame for which Render returns
    // false never reaches the session's draw.
    EXPECT_EQ(session.draws, 6);
    GetConfigData()->frameSkip = 0;
}

TEST(BattleScene, LeavingClearsTheOverlayAndDestructionReleasesTheBattle) {
    FakeBattleSession session;
    ScreenFadeIn(0xFF000000, 0);
    auto* battle = new CBattle;
    battle->Leave(kSceneSelect);
    EXPECT_EQ(GetScreenOverlay()->alpha, 0.0f);
    delete battle;
    JoinLoader();
    const auto log = session.Log();
    // Calling back() on an empty vector is undefined, so an empty log has to end the test here.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "release ends");
}

TEST(SceneFactory, BuildsTheBattleAndNothingForIdsWithoutAScene) {
    FakeBattleSession session;
    CSceneManager manager;
    IScene* battle = manager.CreateScene(kSceneBattle);
    ASSERT_NE(battle, nullptr);
    EXPECT_NE(dynamic_cast<CBattle*>(battle), nullptr);
    delete battle;
    JoinLoader();
    // The ids cover a negative value, gaps between scenes and one far above them; each must give
    // null.
    for (SceneId id : {-1, 4, 7, 17, 21, 22, 23, 1000}) {
        EXPECT_EQ(manager.CreateScene(id), nullptr) << id;
    }
    // A driver may fill an entry; the reset brings the game's table back.
    SetSceneConstructor(4, [] { return static_cast<IScene*>(new CBattle); });
    IScene* filled = manager.CreateScene(4);
    EXPECT_NE(filled, nullptr);
    delete filled;
    JoinLoader();
    // The table outlives this manager, so an entry left in place would reach later tests.
    ResetSceneFactory();
    EXPECT_EQ(manager.CreateScene(4), nullptr);
}

}  // namespace

namespace {

// Between job 3 seeding the generator and the battle's first update, the game thread
// runs the system step, the fade and the scene swap: none of them may draw from the
// shared generator, or the two peers (and a replay) would start the fight apart.
TEST(BattleScene, NothingDrawsFromTheGeneratorBetweenTheBattleSeedAndTheFight) {
    FakeBattleSession session;
    GetMatchSettings()->seed = 0xC0FFEE;
    ASSERT_TRUE(StartLoaderJob(kLoaderBattle));
    // The seeding happens on the loader thread and must be finished before the frames below run.
    JoinLoader();
    CFade fade;
    fade.Init();
    for (int frame = 0; frame < 120; ++frame) {
        UpdateSystem();
        if (!fade.StepOut()) continue;
        fade.Update();
    }
    CBattle battle;
    battle.Enter(kSceneLoading);
    MersenneTwister expected;
    expected.Seed(0xC0FFEE);
    // The first word after the seed must still be unused. A single draw during the fade or in
    // Enter would make this the second word and fail the comparison.
    EXPECT_EQ(RandomU32(), expected.Next());
}

}  // namespace
