#include "frontend/menus/menu_select.h"

#include <gtest/gtest.h>

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_input.h"
#include "player_menu_fixture.h"

namespace {

class MenuSelectTest : public PlayerMenuFixture {
  protected:
    CMenuSelect* OpenOnItem(int item) {
        CMenuSelect* menu = Open(std::make_unique<CMenuSelect>());
        // The item constant is used as the number of presses down, so it must match the entry's
        // place counted from the top.
        Down(item);
        Press(kConfirmKey);
        return menu;
    }
};

TEST_F(MenuSelectTest, ChoosingAProfileLoadsItSavesTheSettingsAndRebinds) {
    CMenuSelect* menu = OpenOnItem(CMenuSelect::kProfile2);
    EXPECT_EQ(menu->mode, CMenuSelect::kModeChooseProfile);
    EXPECT_EQ(menu->player, 1);
    Press(kDownKey);
    Press(kConfirmKey);  // beta
    EXPECT_EQ(menu->mode, CMenuSelect::kModeList);
    EXPECT_EQ(GetProfile(1)->fileName, "beta.pf");
    EXPECT_EQ(GetProfile(1)->decks[0][0].front(), 2);
    EXPECT_EQ(GetConfigData()->profileFile[1], "beta.pf");
    // Pending saves have to be finished before the settings are read back from disk.
    FinishPlayerFileSaves();
    ConfigData written;
    ASSERT_TRUE(written.Read());
    EXPECT_EQ(written.profileFile[1], "beta.pf");
    EXPECT_NE(GetPlayerInput(1), nullptr);
}

TEST_F(MenuSelectTest, AProfileThatDoesNotLoadChangesNothing) {
    replay_.dir_.Write("profile/aaa.pf", std::string_view("not a profile"));
    // The encoded bytes are a full snapshot, so a load that changed only part of the profile would
    // show up.
    const std::vector<uint8_t> before = GetProfile(0)->Encode();
    const std::string name = GetProfile(0)->fileName;
    CMenuSelect* menu = OpenOnItem(CMenuSelect::kProfile1);
    Press(kConfirmKey);  // aaa, first in the list
    EXPECT_EQ(menu->mode, CMenuSelect::kModeChooseProfile);
    EXPECT_EQ(GetProfile(0)->Encode(), before);
    EXPECT_EQ(GetProfile(0)->fileName, name);
    Press(kCancelKey);
    EXPECT_EQ(menu->mode, CMenuSelect::kModeList);
}

TEST_F(MenuSelectTest, EditorsOpenOnThePlayersProfiles) {
    struct Case {
        int item;
        int32_t gameMode;
        int player;  // as the editor is told; -2 the deck editor
        int profile;
    };
    // For the second player's keys the editor is told player 1 only in a versus-player game;
    // otherwise it gets -1, yet it still opens on the second profile.
    const Case cases[] = {
        {CMenuSelect::kDecks1, kGameModeVersusPlayer, -2, 0},
        {CMenuSelect::kDecks2, kGameModeVersusPlayer, -2, 1},
        {CMenuSelect::kKeys1, kGameModeVersusComputer, 0, 0},
        {CMenuSelect::kKeys2, kGameModeVersusPlayer, 1, 1},
        {CMenuSelect::kKeys2, kGameModeVersusComputer, -1, 1},
        {CMenuSelect::kKeys2, kGameModePractice, -1, 1},
    };
    for (const Case& c : cases) {
        SetGameMode(c.gameMode);
        openings_.clear();
        OpenOnItem(c.item);
        ASSERT_EQ(openings_.size(), 1u) << c.item;
        EXPECT_EQ(openings_[0].player, c.player) << c.item << " " << c.gameMode;
        EXPECT_EQ(openings_[0].profile, GetProfile(c.profile)) << c.item;
        CloseVisibleMenus();
    }
}

TEST_F(MenuSelectTest, ToTitleAsksForTheTitleAndStaysOpen) {
    CMenuSelect* menu = OpenOnItem(CMenuSelect::kToTitle);
    EXPECT_EQ(GetSceneRequest()->scene, kSceneTitle);
    EXPECT_EQ(Top(), menu);
    CloseVisibleMenus();
    ClearSceneRequest();
    OpenOnItem(CMenuSelect::kClose);
    // A menu closed by a button stays on the stack until the button is let go, so its removal
    // needs a further frame.
    Frame();
    EXPECT_EQ(Top(), nullptr);
}

}  // namespace
