/*
 * Checks the menu shown after a lost story run, which settles the replay first and then asks
 * whether to continue. Yes uses up a continue, fades the screen to black, restarts the stage
 * behind it and fades back; no ends the recording and opens the end menu on top. The constructor
 * already picks the first state from the replay setting, the recording and whether the run was
 * continued before, so those are set before a menu is built. The message window is filled only in
 * a later frame, hence the Frame call before its text is read.
 */
#include "frontend/battle_menus/menu_continue.h"

#include <gtest/gtest.h>

#include "../../battle/character/test_fighter.h"
#include "battle/battle_globals.h"
#include "battle/story/battle_manager_story.h"
#include "battle_menu_fixture.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/battle_menus/menu_end.h"
#include "frontend/system/screen_overlay.h"
#include "support/fake_front_end.h"

namespace {

// A lost story run: the story manager with two test fighters, after the closing scene.
class ContinueMenuTest : public BattleMenuFixture {
  protected:
    ContinueMenuTest() {
        PlayerSettings first;
        PlayerSettings second;
        second.side = 1;
        second.control = kControllerStory;
        player_ = std::make_unique<TestFighter>(first, &pattern_);
        opponent_ = std::make_unique<TestFighter>(second, &pattern_);
        story_.fighter1 = player_.get();
        story_.fighter2 = opponent_.get();
        // Starts the run in its end phase, so that a later kPhaseRoundCall can only come from a
        // restart.
        story_.phase = kPhaseEnd;
        SetGameMode(kGameModeStory);
        *GetScreenOverlay() = ScreenOverlay{};
    }
    ~ContinueMenuTest() override { *GetScreenOverlay() = ScreenOverlay{}; }
    // A frame of the game: the overlay steps with the menus.
    void GameFrame() {
        // The menus step first, so a fade started by a menu gets its first overlay step within the
        // same frame.
        Frame();
        GetScreenOverlay()->Update();
    }
    bool Restarted() const { return story_.phase == kPhaseRoundCall; }

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    // The fighters are given a pointer to the pattern declared above them, and the manager below
    // points to the fighters. Members are destroyed in reverse order, so each goes before what it
    // points to.
    std::unique_ptr<TestFighter> player_;
    std::unique_ptr<TestFighter> opponent_;
    CBattleManagerStory story_;
};

TEST_F(ContinueMenuTest, ContinuingFadesToBlackRestartsAndFadesBack) {
    CMenuContinue* menu = Open(std::make_unique<CMenuContinue>(&story_));
    EXPECT_EQ(menu->state, CMenuContinue::kAskContinue) << "not recording: no replay question";
    Frame();
    char question[128];
    std::snprintf(question, sizeof(question), kTextAskContinue, 3);
    EXPECT_EQ(Window()->GetMessage(), question);
    EXPECT_EQ(Window()->GetSelection(), 0) << "yes is highlighted";
    Press(kConfirmKey);
    EXPECT_EQ(story_.continues, 2);
    EXPECT_EQ(story_.continued, 1);

    // Press steps the menus but not the overlay, so the overlay's steps towards black all fall
    // inside this loop. The limit of 200 ends the loop if the restart never comes.
    int frames = 0;
    while (!Restarted() && frames < 200) {
        GameFrame();
        ++frames;
    }
    ASSERT_TRUE(Restarted());
    EXPECT_EQ(player_->roundWins, CBattleManagerStory::kStartLives);
    EXPECT_GT(GetScreenOverlay()->alpha, 0.95f) << "the stage restarts behind black";
    EXPECT_GE(frames, CMenuContinue::kFadeFrames);
    EXPECT_LE(frames, CMenuContinue::kFadeFrames + 3);
    GameFrame();
    EXPECT_EQ(Top(), nullptr) << "the menu closes after the continue";
    // The menu is already closed here, so the way back from black must run on the overlay's own
    // steps.
    for (int i = 0; i < CMenuContinue::kFadeFrames; ++i) GameFrame();
    EXPECT_FLOAT_EQ(GetScreenOverlay()->alpha, 0.0f);
}

TEST_F(ContinueMenuTest, RefusingEndsRecordingAndOpensTheEndMenu) {
    GetConfigData()->replaySaving = kReplaySaveNever;
    UseLoadedProgress();
    Record();
    CMenuContinue* menu = Open(std::make_unique<CMenuContinue>(&story_));
    Frame();
    // Yes, selection 0, is highlighted at first, so one step right chooses no.
    Press(kRightKey);
    Press(kConfirmKey);
    FinishSaves();  // the end menu's progress write
    EXPECT_EQ(GetReplayMode(), kReplayOff);
    EXPECT_EQ(story_.continues, 3);
    // The continue menu stays on the stack beneath the end menu it opened.
    ASSERT_EQ(GetMenuStack()->menus.size(), 2u);
    auto* end = dynamic_cast<CMenuEnd*>(Top());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->battleManager, &story_);
    EXPECT_EQ(menu->state, CMenuContinue::kContinueAnswer);
    // The end menu asks nothing about the replay: recording has ended.
    Press(kConfirmKey);
    EXPECT_EQ(story_.exitRequest, kBattleToSelection);
    EXPECT_EQ(ReplayFiles(), 0);
}

TEST_F(ContinueMenuTest, TheReplayQuestionComesFirstOncePerRun) {
    GetConfigData()->replaySaving = kReplaySaveAsk;
    Record();
    CMenuContinue* menu = Open(std::make_unique<CMenuContinue>(&story_));
    EXPECT_EQ(menu->state, CMenuContinue::kAskReplay);
    Frame();
    EXPECT_EQ(Window()->GetMessage(), kTextAskSaveReplay);
    // Confirmed without moving the selection, and a file is written: here yes is highlighted,
    // unlike in the pause menu's question.
    Press(kConfirmKey);
    FinishSaves();
    EXPECT_EQ(ReplayFiles(), 1);
    EXPECT_EQ(Window()->GetMessage(), kTextReplaySaved);
    Press(kConfirmKey);
    Frame();
    EXPECT_EQ(menu->state, CMenuContinue::kContinueAnswer);
    CloseVisibleMenus();

    // After a continue the replay is not asked about again.
    story_.continued = 1;
    EXPECT_EQ(CMenuContinue(&story_).state, CMenuContinue::kAskContinue);
}

TEST_F(ContinueMenuTest, ImmediateSavingBySetting) {
    struct Case {
        std::uint8_t setting;
        int files;
    };
    for (const Case& c : {Case{kReplaySaveAll, 1}, Case{kReplaySaveLocal, 1},
                          Case{kReplaySaveNetwork, 0}, Case{kReplaySaveNever, 0}}) {
        // The folder is not made again: ReplayFiles counts a missing folder as 0, and a save still
        // manages to write its file.
        std::filesystem::remove_all(std::filesystem::path(replay_.dir_.Path()) / "replay");
        GetConfigData()->replaySaving = c.setting;
        Record();
        CMenuContinue menu(&story_);
        // A save waits in the notice state for its write, then shows nothing.
        EXPECT_EQ(menu.state, c.files ? CMenuContinue::kReplayNotice : CMenuContinue::kAskContinue)
            << int{c.setting};
        FinishPlayerFileSaves();
        // This menu is not on the stack, so no frame steps it. One Update lets it see that the
        // write has ended and go on to the continue question.
        if (c.files) menu.Update();
        EXPECT_EQ(menu.state, CMenuContinue::kAskContinue) << int{c.setting};
        EXPECT_FALSE(Window()->IsShown()) << int{c.setting};
        EXPECT_EQ(ReplayFiles(), c.files) << int{c.setting};
    }
    // A failed save says so before the continue question.
    GetConfigData()->replaySaving = kReplaySaveAll;
    // Set up before the menu is built, because the constructor itself asks for the save. No new
    // Record is needed, as the last case above saved nothing and left the recording on.
    ScopedFileWriteFault diskFull(FileWriteStep::kWrite, ENOSPC);
    CMenuContinue menu(&story_);
    FinishPlayerFileSaves();
    menu.Update();
    EXPECT_EQ(menu.state, CMenuContinue::kReplayNotice);
    EXPECT_EQ(Window()->GetMessage(), kTextReplaySaveFailed);
}

}  // namespace
