/*
 * Walks through the profile menu with keys and typed text, checking its mode and step, the message
 * window and the files on disk. Choosing an item enters a mode, which then asks for a profile, a
 * name or both, puts a yes/no question where needed, and ends in a notice that confirm dismisses.
 * Questions start on "no", so accepting takes the left key before confirm. New profiles and copies
 * are written on the saving thread, so those tests wait for the saves before reading the result;
 * deletes and renames show theirs at once.
 */
#include "frontend/menus/profile_menu.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "../playerdata/held_saves.h"
#include "engine/io/file_writer.h"
#include "frontend/menus/profile_menu_texts.h"
#include "frontend/playerdata/profile_list.h"
#include "frontend/system/player_records.h"
#include "player_menu_fixture.h"

namespace {

using Key = platform::TextInputEvent::Key;

class ProfileMenuTest : public PlayerMenuFixture {
  protected:
    // The menu with the item under the cursor chosen.
    CProfileMenu* OpenOnItem(int item) {
        CProfileMenu* menu = Open(std::make_unique<CProfileMenu>());
        Down(item);
        Press(kConfirmKey);
        return menu;
    }
};

TEST_F(ProfileMenuTest, ItemsEnterTheirModes) {
    const struct {
        int item;
        uint8_t mode;
    } cases[] = {
        {CProfileMenu::kDeckEdit, CProfileMenu::kModeDeckEdit},
        {CProfileMenu::kKeyConfig, CProfileMenu::kModeKeyConfig},
        {CProfileMenu::kNew, CProfileMenu::kModeNew},
        {CProfileMenu::kCopy, CProfileMenu::kModeCopy},
        {CProfileMenu::kDelete, CProfileMenu::kModeDelete},
        {CProfileMenu::kRename, CProfileMenu::kModeRename},
    };
    for (const auto& c : cases) {
        CProfileMenu* menu = OpenOnItem(c.item);
        EXPECT_EQ(menu->mode, c.mode) << c.item;
        // New asks for a name straight away, so text input is on as soon as the item is chosen.
        // Rename asks for a profile first and leaves it off at this point.
        EXPECT_EQ(GetImeInput().IsEnabled(), c.item == CProfileMenu::kNew) << c.item;
        // Text input is shared and outlasts the menu, so it is switched off before the next case
        // checks it.
        GetImeInput().SetEnabled(false);
        CloseVisibleMenus();
    }
    // Exit is tested apart from the table because it leaves no mode to check: the menu is gone
    // after one more frame.
    OpenOnItem(CProfileMenu::kExit);
    Frame();
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(ProfileMenuTest, EscInTheItemListClosesAndReloadsThePlayersProfiles) {
    Open(std::make_unique<CProfileMenu>());
    GetProfile(0)->decks[0][0].front() = 99;  // an edit not in any file
    Press(kEscKey);
    Frame();
    EXPECT_EQ(Top(), nullptr);
    // The edit existed only in memory, so its loss shows that closing read the profile from its
    // file again.
    EXPECT_NE(GetProfile(0)->decks[0][0].front(), 99);
}

TEST_F(ProfileMenuTest, EditorsOpenOnTheChosenProfileFile) {
    OpenOnItem(CProfileMenu::kDeckEdit);
    // The profile list starts on alpha, so one step down reaches beta.
    Press(kDownKey);
    Press(kConfirmKey);  // beta
    ASSERT_EQ(openings_.size(), 1u);
    EXPECT_EQ(openedNames_[0], "beta.pf");
    // The deck editor is opened with player -2 and the key configuration with -1, which keeps the
    // two kinds of opening apart.
    EXPECT_EQ(openings_[0].player, -2);
    EXPECT_EQ(openings_[0].profile->decks[0][0].front(), 2);
    CloseVisibleMenus();

    OpenOnItem(CProfileMenu::kKeyConfig);
    Press(kConfirmKey);  // alpha
    ASSERT_EQ(openings_.size(), 2u);
    EXPECT_EQ(openedNames_[1], "alpha.pf");
    EXPECT_EQ(openings_[1].player, -1);
}

TEST_F(ProfileMenuTest, NewProfileIsCreatedFromTheTypedName) {
    CProfileMenu* menu = OpenOnItem(CProfileMenu::kNew);
    TypeAndCommit("carol");
    FinishSaves();
    EXPECT_EQ(menu->step, CProfileMenu::kStepSuccess);
    EXPECT_EQ(Window()->GetMessage(), std::string("carol") + kProfileTextCreatedSuffix);
    EXPECT_TRUE(HasFile("carol.pf"));
    // The notice waits for a confirm, and only then does the menu return to its item list.
    Press(kConfirmKey);
    EXPECT_EQ(menu->mode, CProfileMenu::kModeList);
}

TEST_F(ProfileMenuTest, EmptyOrCancelledNamesReturnWithoutANotice) {
    CProfileMenu* menu = OpenOnItem(CProfileMenu::kNew);
    TypeAndCommit("");
    EXPECT_EQ(menu->mode, CProfileMenu::kModeList);
    EXPECT_FALSE(Window()->IsShown());
    // The cursor has stayed on the new-profile item, so confirm alone opens the name field again.
    Press(kConfirmKey);  // new again
    SendKey(Key::kEscape);
    EXPECT_EQ(menu->mode, CProfileMenu::kModeList);
    EXPECT_FALSE(Window()->IsShown());
}

TEST_F(ProfileMenuTest, RefusedNamesAndFailedSavesKeepTheOldFile) {
    struct Case {
        const char* what;
        std::string typed;
        bool fault;
    };
    const Case cases[] = {
        {"leaves the folder", "../alpha", false},
        {"names a device", "NUL", false},
        {"full disk", "gamma", true},
    };
    const std::vector<uint8_t> before = FileBytes("alpha.pf");
    for (const Case& c : cases) {
        CProfileMenu* menu = OpenOnItem(CProfileMenu::kNew);
        {
            ScopedFileWriteFault fault(FileWriteStep::kWrite, ENOSPC);
            // Only the full-disk case types its name while the fault is armed, with its wait
            // inside the same scope. The refused names are typed after the fault has ended, so
            // their failure can come from nothing but the name.
            if (c.fault) TypeAndCommit(c.typed);
            FinishSaves();
        }
        if (!c.fault) TypeAndCommit(c.typed);
        EXPECT_EQ(menu->step, CProfileMenu::kStepFailure) << c.what;
        // The message carries the text as typed, including a refused "../alpha".
        EXPECT_EQ(Window()->GetMessage(), c.typed + kProfileTextCreateFailedSuffix) << c.what;
        EXPECT_FALSE(HasFile("gamma.pf")) << c.what;
        EXPECT_EQ(FileBytes("alpha.pf"), before) << c.what;
        CloseVisibleMenus();
    }
}

TEST_F(ProfileMenuTest, ANameClashAsksAndNoKeepsTheOldFile) {
    const std::vector<uint8_t> before = FileBytes("alpha.pf");
    CProfileMenu* menu = OpenOnItem(CProfileMenu::kNew);
    // The clash with alpha.pf is found although the letters differ in case, and the question shows
    // the name as typed.
    TypeAndCommit("ALPHA");
    EXPECT_EQ(menu->step, CProfileMenu::kStepQuestion);
    EXPECT_EQ(Window()->GetMessage(), std::string("ALPHA") + kProfileTextOverwriteSuffix);
    EXPECT_EQ(Window()->GetSelection(), 1);  // no highlighted
    // Confirming the highlighted "no" returns to the item list with nothing written.
    Press(kConfirmKey);
    EXPECT_EQ(menu->mode, CProfileMenu::kModeList);
    EXPECT_EQ(FileBytes("alpha.pf"), before);

    Down(0);
    Press(kConfirmKey);  // new again, the cursor still on it
    TypeAndCommit("alpha");
    Press(kLeftKey);  // yes
    Press(kConfirmKey);
    FinishSaves();
    EXPECT_EQ(menu->step, CProfileMenu::kStepSuccess);
    Profile replaced;
    ASSERT_TRUE(replaced.Load("alpha.pf"));
    Profile defaults;
    defaults.SetDefaults();
    // Agreeing to overwrite replaces the old contents with a default profile; nothing of the
    // former alpha is kept.
    EXPECT_EQ(replaced.Encode(), defaults.Encode());
}

TEST_F(ProfileMenuTest, CopyTwiceThenDelete) {
    CProfileMenu* menu = OpenOnItem(CProfileMenu::kCopy);
    // The second round finds alpha_.pf taken and goes on to alpha__.pf. After each notice the menu
    // returns to choosing a profile, not to the item list, which is why the loop can start with
    // confirm again.
    for (const char* copy : {"alpha_.pf", "alpha__.pf"}) {
        Press(kConfirmKey);  // alpha, the list back on top after each notice
        EXPECT_EQ(Window()->GetMessage(), std::string("alpha") + kProfileTextAskCopySuffix);
        Press(kLeftKey);
        Press(kConfirmKey);
        FinishSaves();
        EXPECT_EQ(Window()->GetMessage(), kProfileTextCopied);
        EXPECT_EQ(FileBytes(copy), FileBytes("alpha.pf")) << copy;
        Press(kConfirmKey);
        EXPECT_EQ(menu->step, CProfileMenu::kStepChoose);
    }
    CloseVisibleMenus();

    menu = OpenOnItem(CProfileMenu::kDelete);
    Press(kConfirmKey);
    EXPECT_EQ(Window()->GetMessage(), std::string("alpha") + kProfileTextAskDeleteSuffix);
    // The question opens on "no", so a single confirm must leave the file in place. The same
    // profile is then chosen again and accepted with left and confirm.
    Press(kConfirmKey);  // no
    EXPECT_TRUE(HasFile("alpha.pf"));
    Press(kConfirmKey);
    Press(kLeftKey);
    Press(kConfirmKey);
    // No wait for the saving thread is needed here: the delete is already done when the notice
    // appears.
    EXPECT_EQ(Window()->GetMessage(), kProfileTextDeleted);
    EXPECT_FALSE(HasFile("alpha.pf"));
    EXPECT_TRUE(HasFile("alpha_.pf"));
}

// Deleting the last profile lists the two defaults at once while the saving thread writes
// them: a profile chosen before its file is there is taken once it is.
TEST_F(ProfileMenuTest, AfterTheLastProfileIsDeletedTheDefaultsAreChosenOnceWritten) {
    // Declared before the menu opens, so the default profiles cannot be written until Release is
    // called below.
    HeldSaves held;
    CProfileMenu* menu = OpenOnItem(CProfileMenu::kDelete);
    // The cursor is on the first profile each time: once alpha is deleted, beta takes its place.
    for (const char* name : {"alpha", "beta"}) {
        Press(kConfirmKey);
        EXPECT_EQ(Window()->GetMessage(), std::string(name) + kProfileTextAskDeleteSuffix);
        Press(kLeftKey);
        Press(kConfirmKey);
        EXPECT_EQ(Window()->GetMessage(), kProfileTextDeleted);
        Press(kConfirmKey);
    }
    // Both defaults are listed while their files are still missing, which is the state the rest of
    // the test depends on.
    EXPECT_EQ(GetProfileList()->GetCount(), 2);
    EXPECT_FALSE(HasFile("profile1p.pf"));
    Press(kConfirmKey);
    // The choice is accepted but cannot go on without the file, so the menu stays at this step and
    // asks nothing yet.
    EXPECT_EQ(menu->step, CProfileMenu::kStepChoose);
    held.Release();
    FinishSaves();
    // No key was pressed since the choice: the question comes up by itself once the file has been
    // written.
    EXPECT_EQ(menu->step, CProfileMenu::kStepQuestion);
    EXPECT_EQ(Window()->GetMessage(), std::string("profile1p") + kProfileTextAskDeleteSuffix);
    EXPECT_TRUE(HasFile("profile2p.pf"));
}

// Closing the menu reloads the seated profiles; one whose file is gone takes the defaults,
// written on the saving thread.
TEST_F(ProfileMenuTest, ASeatedProfileWhoseFileIsGoneGetsItsDefaultsWrittenOnTheSavingThread) {
    HeldSaves held;
    // Points the seated profile at a file that does not exist, so the reload on closing cannot
    // find it.
    GetProfile(0)->fileName = "gone.pf";
    Open(std::make_unique<CProfileMenu>());
    Press(kEscKey);
    Frame();
    EXPECT_EQ(Top(), nullptr);
    // The default name is taken in memory straight away, while the file follows when the held save
    // is released.
    EXPECT_EQ(GetProfile(0)->fileName, "profile1p.pf");
    EXPECT_FALSE(HasFile("profile1p.pf"));
    held.Release();
    FinishSaves();
    EXPECT_TRUE(HasFile("profile1p.pf"));
}

TEST_F(ProfileMenuTest, RenameThroughTheTextField) {
    CProfileMenu* menu = OpenOnItem(CProfileMenu::kRename);
    const std::vector<uint8_t> before = FileBytes("alpha.pf");
    Press(kConfirmKey);
    EXPECT_EQ(menu->step, CProfileMenu::kStepTyping);
    // The field starts out with the current name, without its extension.
    EXPECT_EQ(GetImeInput().GetText(), "alpha");

    // The same name in other letters goes back to the list without a rename.
    GetImeInput().SetText("ALPHA");
    SendKey(Key::kEnter);
    EXPECT_EQ(menu->step, CProfileMenu::kStepChoose);
    EXPECT_TRUE(HasFile("alpha.pf"));

    // A clash asks; no keeps both files.
    Press(kConfirmKey);
    // The field already holds "alpha"; without clearing it, the typed text would be added to the
    // old name.
    GetImeInput().SetText("");
    TypeAndCommit("beta");
    EXPECT_EQ(Window()->GetMessage(), std::string("beta") + kProfileTextOverwriteSuffix);
    Press(kConfirmKey);
    EXPECT_TRUE(HasFile("alpha.pf"));
    EXPECT_TRUE(HasFile("beta.pf"));

    // The "no" above led back to the profile list with the cursor still on alpha, so confirm picks
    // it again.
    Press(kConfirmKey);
    GetImeInput().SetText("");
    TypeAndCommit("dave");
    EXPECT_EQ(Window()->GetMessage(), kProfileTextRenamed);
    EXPECT_FALSE(GetImeInput().IsEnabled());
    EXPECT_FALSE(HasFile("alpha.pf"));
    // The renamed file holds the same bytes as before: a rename moves the profile and does not
    // encode it anew.
    EXPECT_EQ(FileBytes("dave.pf"), before);
}

}  // namespace
