#include "frontend/battle_menus/menu_end.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "../playerdata/progress_file_writer.h"
#include "battle_menu_fixture.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/player_notices.h"
#include "support/player_file_permissions.h"

namespace {

class EndMenuTest : public BattleMenuFixture {
  protected:
    EndMenuTest() {
        // The kit's list reads the progress record, as the game installs it.
        SetPendingCardCollector([](std::string* text) {
            return static_cast<int>(GetScoreData()->CollectPendingCards(text));
        });
        GetScoreData()->ClearPendingCards();
        UseLoadedProgress();
        ClearPlayerNotices();  // each test a run of its own
    }
    ~EndMenuTest() override {
        SetPendingCardCollector(nullptr);
        GetScoreData()->ClearPendingCards();
    }
    bool ProgressWritten() const {
        return std::filesystem::exists(std::filesystem::path(replay_.dir_.Path()) / kScoreFileName);
    }
};

TEST_F(EndMenuTest, CollectsTheCardsWonAndWritesTheProgressFile) {
    SetGameMode(kGameModeVersusComputer);
    GetScoreData()->pendingCards = {(20u << 16) | 1, (20u << 16) | 2, (3u << 16) | 100};
    CMenuEnd* menu = Open(std::make_unique<CMenuEnd>(&manager_));
    EXPECT_EQ(GetNewCardCount(), 3);
    EXPECT_TRUE(GetScoreData()->pendingCards.empty());
    FinishPlayerFileSaves();
    EXPECT_TRUE(ProgressWritten());
    EXPECT_EQ(menu->state, CMenuEnd::kCardList);
    EXPECT_FALSE(Window()->IsShown());

    // Any of confirm, cancel or Esc leaves for the selection.
    Frame();
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
    Press(kEscKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToSelection);
}

TEST_F(EndMenuTest, SettlesTheReplayBeforeLeaving) {
    SetGameMode(kGameModeVersusPlayer);
    GetConfigData()->replaySaving = kReplaySaveAsk;
    Record();
    CMenuEnd* menu = Open(std::make_unique<CMenuEnd>(&manager_));
    FinishSaves();
    Press(kConfirmKey);
    Frame();
    EXPECT_EQ(menu->state, CMenuEnd::kReplayAnswer);
    EXPECT_EQ(Window()->GetMessage(), kTextAskSaveReplay);
    EXPECT_EQ(Window()->GetSelection(), 1) << "no is highlighted";
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
    Press(kLeftKey);
    Press(kConfirmKey);
    FinishSaves();
    EXPECT_EQ(ReplayFiles(), 1);
    EXPECT_EQ(Window()->GetMessage(), kTextReplaySaved);
    Press(kConfirmKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToSelection);

    // Saving at once; a failed write is reported before leaving.
    CloseVisibleMenus();
    manager_.exitRequest = kBattleContinue;
    GetConfigData()->replaySaving = kReplaySaveAll;
    Open(std::make_unique<CMenuEnd>(&manager_));
    FinishSaves();
    {
        ScopedFileWriteFault diskFull(FileWriteStep::kRename, EACCES);
        Press(kConfirmKey);
        FinishSaves();
    }
    EXPECT_EQ(ReplayFiles(), 1);
    EXPECT_EQ(Window()->GetMessage(), kTextReplaySaveFailed);
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
    Press(kCancelKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToSelection);
}

TEST_F(EndMenuTest, OneStoryStageWinsNothingAndAsksAtOnce) {
    SetGameMode(kGameModeStoryStage);
    GetConfigData()->replaySaving = kReplaySaveNever;
    Record();
    GetScoreData()->pendingCards = {(20u << 16) | 1};
    CMenuEnd* menu = Open(std::make_unique<CMenuEnd>(&manager_));
    EXPECT_EQ(GetNewCardCount(), 0);
    EXPECT_TRUE(GetScoreData()->pendingCards.empty());
    EXPECT_FALSE(ProgressWritten());
    EXPECT_EQ(menu->state, CMenuEnd::kAskReplay);
    Frame();
    EXPECT_TRUE(Window()->IsShown());
    Press(kConfirmKey);  // no
    EXPECT_EQ(ReplayFiles(), 0);
    EXPECT_EQ(manager_.exitRequest, kBattleToTitle);
}

TEST_F(EndMenuTest, WithoutABattleItAsksForTheTitle) {
    SetGameMode(kGameModeStory);
    Open(std::make_unique<CMenuEnd>(nullptr));
    FinishSaves();
    Press(kConfirmKey);
    EXPECT_EQ(GetSceneRequest()->scene, kSceneTitle);
}

// The cards just won are listed as new; when the progress file cannot be written (a folder
// the player cannot write) they would be lost at the next start with no word on screen. The
// list stays, the notice says so over it, and only a press after the notice leaves.
TEST_F(EndMenuTest, AProgressSaveThatFailsIsToldOverTheCardList) {
    SetGameMode(kGameModeVersusComputer);
    GetScoreData()->pendingCards = {(20u << 16) | 1, (3u << 16) | 100};
    CMenuEnd* menu = nullptr;
    {
        ScopedFileWriteFault readOnlyFolder(FileWriteStep::kCreate, EACCES);
        menu = Open(std::make_unique<CMenuEnd>(&manager_));
        FinishSaves();
    }
    EXPECT_FALSE(ProgressWritten());
    EXPECT_EQ(menu->state, CMenuEnd::kProgressNotice);
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->GetMessage(), kTextProgressSaveFailed);
    EXPECT_EQ(GetNewCardCount(), 2);

    Press(kConfirmKey);  // closes the notice only
    EXPECT_EQ(menu->state, CMenuEnd::kCardList);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
    Press(kConfirmKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToSelection);
}

// A progress file the player could not open at start-up (another user's) stays as it is for
// the whole run: the end menu writes nothing over it, and tells, as for a save that failed,
// that the cards won last until the game is closed. It tells so once a run: the end menus of
// the later matches list their cards and say no more (the title told why at start-up). The
// next run tells again.
TEST_F(EndMenuTest, AProgressFileThatCouldNotBeOpenedIsNotWrittenOverAndToldOnceARun) {
    const std::vector<uint8_t> theirs = PackScoreFile(ProgressPlainBytes({}));
    replay_.dir_.Write(kScoreFileName, theirs);
    const std::string path = replay_.dir_.File(kScoreFileName);
    {
        ScopedFileMode anotherUsers(path, 0);
        StartPlayerFileSaver();  // keeps the test's own permissions
        {
            ScopedPlayerFilePermissions player;
            ASSERT_TRUE(player.Active()) << player.Error();
            testing::internal::CaptureStderr();
            EXPECT_FALSE(ReadScoreFileFrom(kScoreFileName, GetScoreData()));
            testing::internal::GetCapturedStderr();
        }
        SetGameMode(kGameModeVersusComputer);
        for (int match = 1; match <= 4; ++match) {
            SCOPED_TRACE(match);
            const bool newRun = match == 4;
            if (newRun) ClearPlayerNotices();
            CloseVisibleMenus();
            manager_.exitRequest = kBattleContinue;
            GetScoreData()->pendingCards = {(20u << 16) | 1, (3u << 16) | 100};
            CMenuEnd* menu = Open(std::make_unique<CMenuEnd>(&manager_));
            FinishSaves();
            EXPECT_EQ(GetNewCardCount(), 2);
            if (match == 1 || newRun) {
                EXPECT_EQ(menu->state, CMenuEnd::kProgressNotice);
                EXPECT_EQ(Window()->GetMessage(), kTextProgressSaveFailed);
                Press(kConfirmKey);  // closes the notice only
            } else {
                EXPECT_EQ(menu->state, CMenuEnd::kCardList);
                EXPECT_FALSE(Window()->IsShown());
            }
            EXPECT_EQ(manager_.exitRequest, kBattleContinue);
            Press(kConfirmKey);
            EXPECT_EQ(manager_.exitRequest, kBattleToSelection);
        }
    }
    EXPECT_EQ(ReadFileBytes(path), theirs);
}

}  // namespace
