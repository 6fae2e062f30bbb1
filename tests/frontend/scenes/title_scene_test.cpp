#include "frontend/scenes/title_scene.h"

#include <gtest/gtest.h>

#include "../fake_battle_session.h"
#include "../system_fixture.h"
#include "battle/replay/replay_recorder.h"
#include "fake_scene_animation.h"
#include "frontend/battle_menus/menu_config.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/scene_menus.h"
#include "frontend/scenes/title_menus.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/player_notices.h"

namespace {

constexpr int kConfirmKey = 44, kCancelKey = 45, kThirdKey = 46, kEscKey = 1, kDownKey = 208;

// A menu that stays open and counts its resumes.
class StayingMenu : public Menu {
  public:
    explicit StayingMenu(int* resumes = nullptr) : resumes_(resumes) {}
    void OnResume() override {
        if (resumes_) ++*resumes_;
    }
    bool Update() override { return true; }
    void Draw() override {}

  private:
    int* resumes_;
};

class TitleScene : public ::testing::Test {
  protected:
    // Each test starts as a first title does, whatever ran before it in the program (a menu's
    // test leaves versus as the mode last played, which puts the cursor elsewhere).
    TitleScene() { ResetTitleState(); }
    ~TitleScene() override {
        JoinLoader();
        ResetTitleState();
    }
    static void ResetTitleState() {
        while (!GetMenuStack()->menus.empty()) PopMenu();
        HideMenus(false);
        ClearSceneRequest();
        ClearPlayerNotices();
        ResetSceneMenuMakers();
        SetGameMode(kGameModeStory);
        SetReplayMode(kReplayOff);
    }

    // One frame: the devices, the system input and the menu stack, then the title.
    SceneId Frame(CTitle* title) {
        input_.Tick();
        UpdateMenuStack();
        return title->Update();
    }
    SceneId Tap(CTitle* title, int key) {
        input_.keys()->SetKey(key, true);
        const SceneId pressed = Frame(title);
        input_.keys()->SetKey(key, false);
        const SceneId released = Frame(title);
        return pressed != kSceneTitle ? pressed : released;
    }
    // Enters from a selection (menu shown at once) and lets the menu slide in.
    void ShowMenu(CTitle* title) {
        title->Enter(kSceneSelectScenario);
        for (int frame = 0; frame < CTitle::kSlideInFrames; ++frame) Frame(title);
    }

    FakeBattleSession session_;
    ScriptedSystemInput input_;
    ScopedFakeAnimations animations_;
};

TEST_F(TitleScene, TheCursorStartsOnTheEntryOfTheModeLastPlayed) {
    struct Case {
        int32_t gameMode;
        int32_t replayMode;
        int entry;
    };
    const Case cases[] = {
        {kGameModeStory, kReplayRecording, 0},    {kGameModeArcade, kReplayOff, 1},
        {kGameModeVersusComputer, kReplayOff, 2}, {kGameModeVersusPlayer, kReplayOff, 3},
        {kGameModeNetworkHost, kReplayOff, 4},    {kGameModeNetworkClient, kReplayOff, 4},
        {kGameModeSpectator, kReplayPlayback, 4}, {kGameModeStoryStage, kReplayOff, 8},
        {kGameModePractice, kReplayOff, 5},       {kGameModeVersusComputer, kReplayPlayback, 6},
        {kGameModeStory, kReplayPlayback, 6},
    };
    for (const Case& c : cases) {
        SetGameMode(c.gameMode);
        SetReplayMode(c.replayMode);
        CTitle title;
        EXPECT_EQ(title.CursorEntry(), c.entry) << c.gameMode << " " << c.replayMode;
    }
}

TEST_F(TitleScene, ConfirmSkipsTheIntroAndTheMenuTakesInputAfterItsSlideIn) {
    animations_.script.frames = 1000;
    CTitle title;
    title.Enter(kSceneLogo);
    EXPECT_EQ(animations_.script.updates, 1);  // the intro's music starts at once
    EXPECT_EQ(title.GetIntroState(), CTitle::kIntroPlaying);
    Frame(&title);
    EXPECT_EQ(animations_.script.updates, 2);
    EXPECT_EQ(Tap(&title, kConfirmKey), kSceneTitle);
    EXPECT_EQ(title.GetIntroState(), CTitle::kMenuShown);
    // Still sliding in: a confirm does not choose yet.
    EXPECT_EQ(Tap(&title, kConfirmKey), kSceneTitle);
    for (int frame = 0; frame < CTitle::kSlideInFrames; ++frame) Frame(&title);
    EXPECT_EQ(Tap(&title, kConfirmKey), kSceneSelectScenario);
    EXPECT_EQ(GetGameMode(), kGameModeStory);
    EXPECT_EQ(GetReplayMode(), kReplayRecording);
}

TEST_F(TitleScene, AnIntroThatEndsWaitsForConfirmBeforeTheMenu) {
    animations_.script.frames = 5;
    CTitle title;
    title.Enter(kSceneLogo);
    for (int frame = 0; frame < 10; ++frame) Frame(&title);
    EXPECT_EQ(title.GetIntroState(), CTitle::kIntroOver);
    Tap(&title, kConfirmKey);
    EXPECT_EQ(title.GetIntroState(), CTitle::kMenuShown);
}

TEST_F(TitleScene, EntriesStartTheirModeAndSceneOrDoNothingWithoutTheirMenu) {
    for (int menu = 1; menu < static_cast<int>(SceneMenu::kCount); ++menu)
        SetSceneMenuMaker(static_cast<SceneMenu>(menu), nullptr);
    struct Case {
        int entry;
        SceneId next;
        int32_t gameMode;  // -1: none started
        int32_t replayMode;
    };
    const Case cases[] = {
        {0, kSceneSelectScenario, kGameModeStory, kReplayRecording},
        {1, kSceneSelectScenario, kGameModeArcade, kReplayOff},
        {2, kSceneSelect, kGameModeVersusComputer, kReplayRecording},
        {3, kSceneSelect, kGameModeVersusPlayer, kReplayRecording},
        {4, kSceneTitle, -1, 0},
        {5, kSceneSelect, kGameModePractice, kReplayOff},
        {6, kSceneTitle, -1, 0},
        {10, kSceneTitle, -1, 0},
        {11, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SetGameMode(kGameModeStory);  // the cursor starts on entry 0
        CTitle title;
        SetGameMode(kGameModeStoryStage);  // what no entry starts
        ShowMenu(&title);
        for (int step = 0; step < c.entry; ++step) Tap(&title, kDownKey);
        ASSERT_EQ(title.CursorEntry(), c.entry);
        EXPECT_EQ(Tap(&title, kConfirmKey), c.next) << "entry " << c.entry;
        JoinLoader();
        if (c.gameMode >= 0) {
            EXPECT_EQ(GetGameMode(), c.gameMode) << "entry " << c.entry;
            EXPECT_EQ(GetReplayMode(), c.replayMode) << "entry " << c.entry;
        } else {
            EXPECT_EQ(GetGameMode(), kGameModeStoryStage) << "entry " << c.entry;
        }
        EXPECT_FALSE(IsMenuOpen()) << "entry " << c.entry;
    }
}

TEST_F(TitleScene, AnEntryWithItsMenuOpensIt) {
    // The settings entry opens the options menu.
    CTitle title;
    ShowMenu(&title);
    for (int step = 0; step < 10; ++step) Tap(&title, kDownKey);
    EXPECT_EQ(Tap(&title, kConfirmKey), kSceneTitle);
    ASSERT_TRUE(IsMenuOpen());
    EXPECT_NE(dynamic_cast<CMenuConfig*>(GetMenuStack()->menus.back().get()), nullptr);
}

TEST_F(TitleScene, CancelMovesTheCursorToQuitAndConfirmThereEndsTheGame) {
    CTitle title;
    ShowMenu(&title);
    EXPECT_EQ(Tap(&title, kCancelKey), kSceneTitle);
    EXPECT_EQ(title.CursorEntry(), kTitleQuitEntry);
    EXPECT_EQ(Tap(&title, kConfirmKey), -1);
}

TEST_F(TitleScene, AMenuOpenWhenTheTitleIsLeftComesBackWithTheNextTitle) {
    int resumes = 0;
    {
        CTitle title;
        ShowMenu(&title);
        PushMenu(std::make_unique<StayingMenu>(&resumes));
        title.Leave(kSceneLoading);
        EXPECT_FALSE(IsMenuOpen());
    }
    CTitle next;
    next.Enter(kSceneBattle);
    EXPECT_TRUE(IsMenuOpen());
    EXPECT_EQ(resumes, 1);
}

TEST_F(TitleScene, CarriesOutTheScenesThatMenusAskFor) {
    CTitle title;
    ShowMenu(&title);
    // A replay: its header's mode maps to story, one story stage or versus.
    struct Case {
        uint8_t headerMode;
        int32_t gameMode;
    };
    for (const Case c : {Case{0, kGameModeStory}, Case{7, kGameModeStoryStage},
                         Case{2, kGameModeVersusPlayer}, Case{8, kGameModeVersusPlayer}}) {
        GetReplayRecorder()->SetHeaderByte(kReplayHeaderGameMode, c.headerMode);
        *GetSceneRequest() = {kSceneLoading, 0};
        EXPECT_EQ(title.Update(), kSceneLoading);
        JoinLoader();
        EXPECT_EQ(GetGameMode(), c.gameMode) << int{c.headerMode};
        EXPECT_EQ(GetReplayMode(), kReplayPlayback);
    }
    // One story stage from the results menu was prepared there: nothing starts.
    SetGameMode(kGameModeStoryStage);
    SetReplayMode(kReplayOff);
    *GetSceneRequest() = {kSceneLoading, kGameModeStoryStage};
    EXPECT_EQ(title.Update(), kSceneLoading);
    EXPECT_EQ(GetReplayMode(), kReplayOff);

    // A menu asking for the title is closed and the title goes on.
    PushMenu(std::make_unique<StayingMenu>());
    *GetSceneRequest() = {kSceneTitle, 0};
    EXPECT_EQ(title.Update(), kSceneTitle);
    EXPECT_FALSE(IsMenuOpen());
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
    // Without a menu left the request goes too.
    *GetSceneRequest() = {kSceneTitle, 0};
    title.Update();
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
}

TEST_F(TitleScene, AfterTheEndingTheEndMenuOpensAfter300FramesOrOnAPress) {
    SetSceneMenuMaker(SceneMenu::kEnd, [] { return std::make_unique<StayingMenu>(); });
    {
        CTitle title;
        title.Enter(kSceneEnding);
        EXPECT_EQ(title.GetIntroState(), CTitle::kIntroOver);
        for (int frame = 0; frame < CTitle::kEndMenuDelay; ++frame) {
            Frame(&title);
            ASSERT_FALSE(IsMenuOpen()) << frame;
        }
        Frame(&title);
        EXPECT_TRUE(IsMenuOpen());
        EXPECT_FALSE(title.IsEndMenuArmed());
        PopMenu();
    }
    // Within the first frames, while the screen still fades in: confirm, the third button and
    // Esc open it; cancel does not.
    const struct {
        const char* name;
        int key;
        bool opens;
    } presses[] = {
        {"confirm", kConfirmKey, true},
        {"third button", kThirdKey, true},
        {"Esc", kEscKey, true},
        {"cancel", kCancelKey, false},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        CTitle title;
        title.Enter(kSceneEnding);
        Frame(&title);
        Tap(&title, press.key);
        EXPECT_EQ(IsMenuOpen(), press.opens);
        EXPECT_EQ(title.IsEndMenuArmed(), !press.opens);
        while (!GetMenuStack()->menus.empty()) PopMenu();
    }
}

// What start-up found for the player is shown as the menu appears, one notice after another;
// the menu takes no key until the last is confirmed or cancelled.
TEST_F(TitleScene, StartUpNoticesShowOneAfterAnotherBeforeTheMenuTakesKeys) {
    PostPlayerNotice("first");
    PostPlayerNotice("second");
    CTitle title;
    title.Enter(kSceneSelectScenario);
    for (int frame = 1; frame < CTitle::kSlideInFrames; ++frame) {
        Frame(&title);
        ASSERT_FALSE(title.IsNoticeShown()) << frame;  // not before the menu is in
    }
    Frame(&title);
    ASSERT_TRUE(title.IsNoticeShown());
    EXPECT_EQ(GetMessageWindow()->GetMessage(), "first");
    const int entry = title.CursorEntry();
    Tap(&title, kDownKey);
    EXPECT_EQ(title.CursorEntry(), entry);
    EXPECT_EQ(Tap(&title, kConfirmKey), kSceneTitle);
    ASSERT_TRUE(title.IsNoticeShown());
    EXPECT_EQ(GetMessageWindow()->GetMessage(), "second");
    Tap(&title, kCancelKey);
    EXPECT_FALSE(title.IsNoticeShown());
    Tap(&title, kDownKey);
    EXPECT_EQ(title.CursorEntry(), entry + 1);
}

}  // namespace
