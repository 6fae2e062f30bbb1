/*
 * Drives the pause menu with scripted key presses and checks what comes out of it: the exit
 * request left on the battle manager, the replay files written, the text in the message window and
 * the menu on top of the stack. Most tests open the menu on a chosen row, confirm it, let pending
 * saves end and then compare. A replay that must be saved or asked about puts off the exit
 * request, so it stays at kBattleContinue until the question or notice is closed. The battle
 * manager, settings and replay mode are shared by the cases of a test, which therefore reset them
 * between menus.
 */
#include "frontend/battle_menus/menu_battle.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "battle_menu_fixture.h"
#include "frontend/battle_menus/battle_menu_texts.h"
#include "frontend/menus/profile_key_config.h"

namespace {

class PauseMenuTest : public BattleMenuFixture {
  protected:
    // The maker installed by a test may capture that test's locals by reference, so it is cleared
    // here, before the base destructor closes the menus that are left.
    ~PauseMenuTest() override { SetKeyConfigMenuMaker(nullptr); }
    // The pause menu of a versus battle (five rows) with the cursor on the row.
    CMenuBattle* OpenOnRow(int row) {
        // Set before the menu is built, because the constructor takes its rows from the game mode.
        // In this mode the list is 0 to 4 without gaps, so cursor position and row number agree
        // and row 3 takes three presses of down.
        SetGameMode(kGameModeVersusPlayer);
        CMenuBattle* menu = Open(std::make_unique<CMenuBattle>(&manager_));
        for (int i = 0; i < row; ++i) Press(kDownKey);
        return menu;
    }
};

// Takes the place of the key editor and reacts to no key, so whatever a key press changes while it
// is on top comes from a menu that should have been covered.
class KeyConfigStandIn : public Menu {
  public:
    bool Update() override { return true; }
    void Draw() override {}
};

TEST_F(PauseMenuTest, RowsAndLayoutFollowTheGameMode) {
    struct Case {
        std::int32_t mode;
        const char* layout;
        std::vector<int> rows;
    };
    // The rows are row numbers, not positions: with {0, 1, 3, 4} the third position holds row 3.
    // Row 2, the second key row, appears only in the two modes that use pause.dat, and one story
    // stage also lacks row 3, the way to the selection.
    const Case cases[] = {
        {kGameModeStory, "data/menu/battle/pauseStory.dat", {0, 1, 3, 4}},
        {kGameModeArcade, "data/menu/battle/pauseStory.dat", {0, 1, 3, 4}},
        {kGameModeVersusComputer, "data/menu/battle/pauseStory.dat", {0, 1, 3, 4}},
        {kGameModeStoryStage, "data/menu/battle/pausePractice.dat", {0, 1, 4}},
        {kGameModeVersusPlayer, "data/menu/battle/pause.dat", {0, 1, 2, 3, 4}},
        {kGameModePractice, "data/menu/battle/pause.dat", {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(PauseLayoutPath(c.mode), c.layout) << c.mode;
        EXPECT_EQ(PauseRows(c.mode), c.rows) << c.mode;
        SetGameMode(c.mode);
        CMenuBattle menu(&manager_);
        EXPECT_EQ(menu.rows, c.rows) << c.mode;
        EXPECT_EQ(menu.cursor.count, static_cast<int>(c.rows.size())) << c.mode;
    }
}

TEST_F(PauseMenuTest, LeaveRuleForEachReplaySetting) {
    struct Case {
        bool recording;
        std::uint8_t setting;
        int row;  // 3 to the selection, 4 to the title
        std::int32_t exit;
        int files;
        bool asks;
    };
    const Case cases[] = {
        {false, kReplaySaveAll, 4, kBattleToTitle, 0, false},
        {false, kReplaySaveAsk, 4, kBattleToTitle, 0, false},
        {false, kReplaySaveAsk, 3, kBattleToSelection, 0, false},
        {true, kReplaySaveAll, 4, kBattleToTitle, 1, false},
        {true, kReplaySaveLocal, 3, kBattleToSelection, 1, false},
        {true, kReplaySaveNetwork, 4, kBattleToTitle, 0, false},
        {true, kReplaySaveNever, 3, kBattleToSelection, 0, false},
        {true, kReplaySaveAsk, 4, kBattleContinue, 0, true},
        {true, kReplaySaveAsk, 3, kBattleContinue, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "recording " << c.recording << " setting "
                                        << int{c.setting} << " row " << c.row);
        std::filesystem::remove_all(std::filesystem::path(replay_.dir_.Path()) / "replay");
        std::filesystem::create_directory(std::filesystem::path(replay_.dir_.Path()) / "replay");
        // The menu ignores input once an exit is requested, so a request left from the case before
        // would make the presses below do nothing.
        manager_.exitRequest = kBattleContinue;
        SetReplayMode(kReplayOff);
        GetConfigData()->replaySaving = c.setting;
        CMenuBattle* menu = OpenOnRow(c.row);
        if (c.recording) Record();
        Press(kConfirmKey);
        // A replay being saved holds the exit back until its write has ended and the menu has had
        // a frame to see it, so the checks come after both.
        FinishSaves();
        EXPECT_EQ(manager_.exitRequest, c.exit);
        EXPECT_EQ(ReplayFiles(), c.files);
        EXPECT_EQ(Window()->IsShown(), c.asks);
        if (c.asks) {
            EXPECT_EQ(menu->state,
                      c.row == 3 ? CMenuBattle::kAskBeforeSelect : CMenuBattle::kAskBeforeTitle);
            EXPECT_EQ(Window()->GetMessage(),
                      c.row == 3 ? kTextAskSaveBeforeSelect : kTextAskSaveBeforeTitle);
            EXPECT_EQ(Window()->GetSelection(), 1) << "no is highlighted";
        }
        Window()->Hide();
        CloseVisibleMenus();
    }
}

TEST_F(PauseMenuTest, AnsweringTheSaveQuestion) {
    GetConfigData()->replaySaving = kReplaySaveAsk;
    Record();

    // Cancel: back to the list, nothing saved, still in the battle.
    CMenuBattle* menu = OpenOnRow(4);
    Press(kConfirmKey);
    Press(kCancelKey);
    EXPECT_EQ(menu->state, CMenuBattle::kList);
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
    EXPECT_EQ(Top(), menu);

    // No: leaves without saving.
    Press(kConfirmKey);
    // The question opens with no highlighted, so this second confirm answers it without moving the
    // selection.
    Press(kConfirmKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToTitle);
    EXPECT_EQ(ReplayFiles(), 0);

    // Yes: saved, the notice, then the battle leaves for the selection.
    CloseVisibleMenus();
    manager_.exitRequest = kBattleContinue;
    menu = OpenOnRow(3);
    Press(kConfirmKey);
    // One step left goes from no, selection 1, to yes, selection 0.
    Press(kLeftKey);
    Press(kConfirmKey);
    FinishSaves();
    EXPECT_EQ(menu->state, CMenuBattle::kNoticeBeforeSelect);
    EXPECT_EQ(ReplayFiles(), 1);
    EXPECT_EQ(Window()->GetMessage(), kTextReplaySaved);
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
    // Even a successful save leaves the battle only when its notice is confirmed, which is why the
    // request above is still kBattleContinue.
    Press(kConfirmKey);
    EXPECT_EQ(manager_.exitRequest, kBattleToSelection);
}

TEST_F(PauseMenuTest, AFailedSaveShowsTheFailureNotBeforeLeaving) {
    for (std::uint8_t setting : {kReplaySaveAll, kReplaySaveAsk}) {
        SCOPED_TRACE(int{setting});
        GetConfigData()->replaySaving = setting;
        manager_.exitRequest = kBattleContinue;
        OpenOnRow(4);
        Record();
        // Lives to the end of the pass, so the write meets the fault whether it runs during the
        // key presses or only ends in FinishSaves.
        ScopedFileWriteFault diskFull(FileWriteStep::kWrite, ENOSPC);
        Press(kConfirmKey);
        if (setting == kReplaySaveAsk) {
            Press(kLeftKey);
            Press(kConfirmKey);
        }
        FinishSaves();
        EXPECT_EQ(ReplayFiles(), 0);
        EXPECT_TRUE(Window()->IsShown());
        EXPECT_EQ(Window()->GetMessage(), kTextReplaySaveFailed);
        EXPECT_EQ(manager_.exitRequest, kBattleContinue);
        // Confirming the failure notice leaves without the replay: a save that cannot be made
        // delays the exit but does not keep the player in the battle.
        Press(kConfirmKey);
        EXPECT_EQ(manager_.exitRequest, kBattleToTitle);
        CloseVisibleMenus();
    }
}

TEST_F(PauseMenuTest, ResumeCancelAndKeyConfiguration) {
    CMenuBattle* menu = OpenOnRow(0);
    Press(kConfirmKey);
    EXPECT_EQ(Top(), nullptr) << "resume closes";
    OpenOnRow(0);
    Press(kEscKey);
    EXPECT_EQ(Top(), nullptr) << "Esc closes";

    // The key rows open the game's key editor over the player's profile, or the one
    // installed in its place.
    menu = OpenOnRow(2);
    Press(kConfirmKey);
    const auto* editor = dynamic_cast<const CProfileKeyConfig*>(Top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->profile, GetProfile(1));
    EXPECT_EQ(editor->player, 1);
    PopMenu();
    std::vector<std::pair<Profile*, int>> opened;
    SetKeyConfigMenuMaker([&](Profile* profile, int player) {
        opened.emplace_back(profile, player);
        return std::make_unique<KeyConfigStandIn>();
    });
    // Popping the editor uncovered the same pause menu with its cursor still on row 2, so one
    // confirm is enough to reach the installed maker.
    Press(kConfirmKey);
    Press(kUpKey);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(GetProfile(1), 1));
    EXPECT_NE(Top(), menu);
    EXPECT_EQ(manager_.exitRequest, kBattleContinue);
}

TEST_F(PauseMenuTest, OnceTheExitIsRequestedInputIsIgnored) {
    CMenuBattle* menu = OpenOnRow(4);
    Press(kConfirmKey);
    ASSERT_EQ(manager_.exitRequest, kBattleToTitle);
    Press(kUpKey);
    Press(kEscKey);
    // Esc would have closed an idle menu, and up would have moved the cursor to 3. The menu stays
    // on the stack after its request, since nothing in this test acts on the request.
    EXPECT_EQ(Top(), menu);
    EXPECT_EQ(menu->cursor.index, 4);
}

}  // namespace
