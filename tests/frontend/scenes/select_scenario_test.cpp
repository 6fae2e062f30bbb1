/*
 * Drives the scenario selection with scripted keys and checks what it writes to the global match
 * settings and which scene it asks for. A test opens the scene with a mode and a previous
 * character, then presses keys through Press, which runs one frame with them down and one with
 * them up. A confirm on the wheel opens the options panel and a confirm there leaves for loading,
 * but a story whose table cannot be used shows a notice and stays on the wheel. Score data, match
 * settings, input binding and mode are global, so the fixture prepares them before each test and
 * restores the score data afterwards.
 */
#include "frontend/scenario_select/select_scenario.h"

#include <gtest/gtest.h>

#include "../fake_battle_session.h"
#include "../system_fixture.h"
#include "engine/input/input_manager_ex.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenario_select/scenario_roster.h"
#include "frontend/scenario_select/scenario_select_texts.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "support/temp_dir.h"

namespace {

constexpr int kConfirmKey = 44, kCancelKey = 45, kEscKey = 1;
constexpr int kUpKey = 200, kDownKey = 208, kRightKey = 205;

// The story roster begins with 15 even on empty progress and reads storyAvailable, while the
// arcade roster reads versusAvailable.
TEST(ScenarioRoster, FollowsTheProgress) {
    ScoreData score;
    EXPECT_EQ(BuildScenarioRoster(kGameModeStory, score), std::vector<int>{15});
    score.storyAvailable[16] = 1;
    score.storyAvailable[3] = 1;  // only 16 and 17 join the story
    EXPECT_EQ(BuildScenarioRoster(kGameModeStory, score), (std::vector<int>{15, 16}));
    score.storyAvailable[17] = 1;
    EXPECT_EQ(BuildScenarioRoster(kGameModeStory, score), (std::vector<int>{15, 16, 17}));
    // Marked out of order, yet listed by rising id. 16 stays out, because being available in the
    // story does not count for the arcade.
    for (int id : {17, 0, 4, 15}) score.versusAvailable[id] = 1;
    EXPECT_EQ(BuildScenarioRoster(kGameModeArcade, score), (std::vector<int>{0, 4, 15, 17}));
}

class SelectScenario : public ::testing::Test {
  protected:
    // Heltor's story has its table; Ostlin's and Jaspet's are not built.
    SelectScenario() : cwd_(dir_.Path()), saved_(*GetScoreData()) {
        // The scene looks for this relative path, so it is found only while the current directory
        // is the temporary one.
        dir_.Write("data/csv/heltor/story.csv", "1\n0,tavren,1\n0,1,2,3,0\n");
        ScoreData& score = *GetScoreData();
        // saved_ was copied in the initializer list, before these lines clear the global progress.
        // The story roster is then 15 alone unless a test adds to it.
        std::fill(std::begin(score.storyAvailable), std::end(score.storyAvailable), 0);
        std::fill(std::begin(score.versusAvailable), std::end(score.versusAvailable), 0);
        // These five make the arcade roster, so the wheel's cursor runs from 0 for character 0 to
        // 4 for character 17.
        for (int id : {0, 1, 15, 16, 17}) score.versusAvailable[id] = 1;
        SetPlayerInput(0, kDeviceKeyboard, GetKeyboardInput());
    }
    ~SelectScenario() override {
        // Waits for a loader job first, so that none is still running while the globals are put
        // back.
        JoinLoader();
        *GetScoreData() = saved_;
        UnbindPlayerInput(0);
        SetGameMode(kGameModeStory);
    }
    SceneId Frame(CSelectScenario* scene) {
        // The input is ticked before the update, so the scene sees the keys as they were just set.
        input_.Tick();
        return scene->Update();
    }
    // Presses the keys together for one frame, then lets them go for one.
    SceneId Press(CSelectScenario* scene, std::initializer_list<int> keys) {
        // All keys go down before the one tick, so the scene meets them in the same update. This
        // is how the panel test gets a row move and a value change together.
        for (int key : keys) input_.keys()->SetKey(key, true);
        const SceneId pressed = Frame(scene);
        for (int key : keys) input_.keys()->SetKey(key, false);
        const SceneId released = Frame(scene);
        // A scene change may come on either frame, so the first frame's answer wins if it leaves
        // and the second's is used otherwise. The released frame runs in both cases, so the next
        // Press of the same key counts as a new one.
        return pressed != kSceneSelectScenario ? pressed : released;
    }
    // Mode and previous character must be set before Enter, which takes the roster and the cursor
    // from them.
    std::unique_ptr<CSelectScenario> Open(int32_t mode, uint32_t previousCharacter) {
        SetGameMode(mode);
        GetMatchSettings()->players[0].character = previousCharacter;
        auto scene = std::make_unique<CSelectScenario>();
        scene->Enter(kSceneTitle);
        return scene;
    }
    PlayerSettings& Player1() { return GetMatchSettings()->players[0]; }

    // The order of these members matters: cwd_ is built from dir_.Path(), and as members are
    // destroyed in reverse, it is gone before the directory is.
    TempDir dir_;
    ScopedCurrentDir cwd_;
    FakeBattleSession session_;
    ScriptedSystemInput input_;
    ScoreData saved_;
};

TEST_F(SelectScenario, OneStoryCharacterStaysWhateverTheWheelDoes) {
    auto scene = Open(kGameModeStory, 15);
    ASSERT_EQ(scene->Roster(), std::vector<int>{15});
    EXPECT_EQ(Press(scene.get(), {kDownKey}), kSceneSelectScenario);
    EXPECT_EQ(Player1().character, 15u);
    EXPECT_EQ(scene->Swing().counter, 0);  // the one name does not swing
}

TEST_F(SelectScenario, APreviousCharacterOutsideTheRosterBecomesTheFirst) {
    // 3 is not in the roster {15}, so the cursor falls back to 0 and the match settings are
    // rewritten to 15.
    auto scene = Open(kGameModeStory, 3);
    EXPECT_EQ(Player1().character, 15u);
    EXPECT_EQ(scene->CharacterCursor(), 0);
    scene = Open(kGameModeArcade, 16);
    EXPECT_EQ(scene->CharacterCursor(), 3);  // 0, 1, 15, 16, 17
    EXPECT_EQ(Player1().character, 16u);
}

TEST_F(SelectScenario, TheWheelChoosesAndSwingsTheWayItTurned) {
    auto scene = Open(kGameModeArcade, 0);
    // Up from cursor 0 wraps to 4, which is character 17. The swing is negative for up and
    // positive for down, and is still under way after the two frames of Press.
    Press(scene.get(), {kUpKey});
    EXPECT_EQ(Player1().character, 17u);  // wraps to the last
    EXPECT_LT(scene->Swing().swing, 0.0f);
    // Twelve more frames are enough for the swing to settle at 0, so the next check sees only the
    // swing of the new turn.
    for (int frame = 0; frame < 12; ++frame) Frame(scene.get());
    EXPECT_FLOAT_EQ(scene->Swing().swing, 0.0f);
    Press(scene.get(), {kDownKey});
    EXPECT_EQ(Player1().character, 0u);
    EXPECT_GT(scene->Swing().swing, 0.0f);
}

TEST_F(SelectScenario, ThePanelMovesTheRowBeforeChangingItsValue) {
    auto scene = Open(kGameModeArcade, 0);
    GetMatchSettings()->difficulty = 1;
    Player1().deckSlot = 0;
    scene->Enter(kSceneTitle);  // the cursors take them up
    Press(scene.get(), {kConfirmKey});
    ASSERT_EQ(scene->GetStep(), CSelectScenario::kChoosingOptions);
    // Down and right in one frame: the deck row, then the next deck.
    Press(scene.get(), {kDownKey, kRightKey});
    EXPECT_EQ(scene->PanelRowCursor(), CSelectScenario::kDeckRow);
    EXPECT_EQ(Player1().deckSlot, 1);
    EXPECT_EQ(GetMatchSettings()->difficulty, 1u);
    // The same order going up: back to the difficulty row, then 1 becomes 2 while the deck keeps
    // slot 1.
    Press(scene.get(), {kUpKey, kRightKey});
    EXPECT_EQ(GetMatchSettings()->difficulty, 2u);
    EXPECT_EQ(Player1().deckSlot, 1);
    // Cancel goes back to the wheel, and cancel there to the title.
    Press(scene.get(), {kCancelKey});
    EXPECT_EQ(scene->GetStep(), CSelectScenario::kChoosingCharacter);
    EXPECT_EQ(Press(scene.get(), {kCancelKey}), kSceneTitle);
}

TEST_F(SelectScenario, EscLeavesForTheTitleFromEitherStep) {
    auto scene = Open(kGameModeStory, 15);
    Press(scene.get(), {kConfirmKey});
    // One confirm has led to the options, where cancel would only go back to the wheel; Esc leaves
    // at once.
    EXPECT_EQ(Press(scene.get(), {kEscKey}), kSceneTitle);
}

TEST_F(SelectScenario, TheSecondConfirmSetsTheMatchUpForTheModeAndLoads) {
    auto scene = Open(kGameModeStory, 15);
    Press(scene.get(), {kConfirmKey});
    EXPECT_EQ(Press(scene.get(), {kConfirmKey}), kSceneLoading);
    EXPECT_EQ(Player1().character, 15u);
    EXPECT_EQ(GetMatchSettings()->players[1].control, kControllerStory);
    EXPECT_EQ(GetMatchSettings()->stage, 0);

    scene = Open(kGameModeArcade, 1);
    // Set to the story controller on purpose, so that finding kControllerCpu below proves the
    // arcade confirm wrote it.
    GetMatchSettings()->players[1].control = kControllerStory;
    Press(scene.get(), {kConfirmKey});
    EXPECT_EQ(Press(scene.get(), {kConfirmKey}), kSceneLoading);
    EXPECT_EQ(Player1().character, 1u);
    EXPECT_EQ(GetMatchSettings()->players[1].control, kControllerCpu);
}

// A story that is opened but not built yet is not started: a notice says so, and once it is
// confirmed the wheel turns on as before.
TEST_F(SelectScenario, AStoryWithoutItsTableSaysSoInsteadOfStarting) {
    // Puts 16 in the roster, but the fixture has written no table for its story.
    GetScoreData()->storyAvailable[16] = 1;
    auto scene = Open(kGameModeStory, 16);
    ASSERT_EQ(Player1().character, 16u);
    EXPECT_EQ(Press(scene.get(), {kConfirmKey}), kSceneSelectScenario);
    EXPECT_TRUE(scene->IsNoticeShown());
    EXPECT_EQ(scene->GetStep(), CSelectScenario::kChoosingCharacter);
    // The wheel waits while the notice is up.
    Press(scene.get(), {kDownKey});
    EXPECT_EQ(Player1().character, 16u);
    // This confirm only closes the notice. It must not also count as a choice on the wheel, which
    // would bring the notice straight back.
    EXPECT_EQ(Press(scene.get(), {kConfirmKey}), kSceneSelectScenario);
    EXPECT_FALSE(scene->IsNoticeShown());
    // The roster is {15, 16}, so down from the last entry wraps to 15, whose table exists and
    // whose story can start.
    Press(scene.get(), {kDownKey});
    ASSERT_EQ(Player1().character, 15u);
    Press(scene.get(), {kConfirmKey});
    EXPECT_EQ(scene->GetStep(), CSelectScenario::kChoosingOptions);
    EXPECT_EQ(Press(scene.get(), {kConfirmKey}), kSceneLoading);
}

// A damaged table is refused on the selection, as a missing one is, with its own notice: it
// used to start the story, whose battle went back to the title at once, on every confirm.
TEST_F(SelectScenario, ADamagedStoryTableIsRefusedWithANotice) {
    const struct {
        const char* name;
        const char* table;
        const char* notice;
    } cases[] = {
        {"a pattern count that is no number", "1\n0,tavren,x\n0,1,2,3,0\n", kTextStoryDamaged},
        {"a table cut short", "2\n0,tavren,1\n0,1,2,3,0\n", kTextStoryDamaged},
        {"a card that is no number", "1\n0,tavren,1\n0,one,2,3,0\n", kTextStoryDamaged},
        {"no stages", "0\n", kTextNoStory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the fixture's good table before the scene opens, so each case meets only its
        // own text.
        dir_.Write("data/csv/heltor/story.csv", c.table);
        auto scene = Open(kGameModeStory, 15);
        // Googletest allows one stderr capture at a time, so it is ended right after the press,
        // before the next case begins another.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Press(scene.get(), {kConfirmKey}), kSceneSelectScenario);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(scene->IsNoticeShown());
        EXPECT_EQ(GetMessageWindow()->GetMessage(), c.notice);
        EXPECT_EQ(scene->GetStep(), CSelectScenario::kChoosingCharacter);
        // Compares pointers, not text, which works because the cases hold this very constant. Only
        // a damaged table must also name its file and row on stderr; one without stages is just
        // refused.
        if (c.notice == kTextStoryDamaged) {
            EXPECT_NE(said.find("data/csv/heltor/story.csv: row "), std::string::npos) << said;
        }
        // The message window is global, so the notice is closed before the next case opens its
        // scene.
        EXPECT_EQ(Press(scene.get(), {kConfirmKey}), kSceneSelectScenario);
        EXPECT_FALSE(scene->IsNoticeShown());
    }
}

}  // namespace
