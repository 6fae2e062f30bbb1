#include "frontend/title_menus/menu_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fake_battle_session.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/title_menus/grey_unknown_row.h"
#include "title_menu_fixture.h"

namespace {

constexpr int kFirstStoryCharacter = 15;
const std::string kLongName(50, 'L');

// Story cards of two opponents: character 0 has "Lantern Rain" (150), "Quiet Moth" (151)
// and a card with a name longer than a row's name column (152); character 2 has "Ash
// Wheel" (160).
class ResultsMenuTest : public TitleMenuFixture {
  protected:
    ResultsMenuTest() {
        Dir().Write(Table(0),
                    "150,Lantern Rain,255\n151,Quiet Moth,255\n152," + kLongName + ",255\n");
        Dir().Write(Table(2), "160,Ash Wheel,255\n161,Bent Spoke,255\n");
    }
    ~ResultsMenuTest() override {
        JoinLoader();
        SetGameMode(kGameModeVersusPlayer);
        SetReplayMode(kReplayOff);
    }
    static std::string Table(int character) {
        return std::string("data/csv/") + GetCharacterFolderName(character) + "/storySpell.csv";
    }
    // Character 15's records, in stored order; card 999 is in no table, and a difficulty of
    // 9 is a damaged record.
    static ProgressFileContents Records() {
        ProgressFileContents contents;
        contents.storyCards[kFirstStoryCharacter] = {
            {0, 1, 150, 4, 2, 125}, {0, 2, 151, 0, 0, 0},    {0, 0, 999, 3, 3, 60},
            {2, 3, 160, 12, 0, 0},  {0, 0, 152, 1, 1, 7260}, {2, 9, 161, 1, 1, 60},
        };
        return contents;
    }

    FakeBattleSession session_;
};

TEST_F(ResultsMenuTest, RowsShowEachFacedCardsRecordAndHideTheOthers) {
    LoadProgress(Records());
    CMenuResult menu;
    ASSERT_EQ(menu.GetCharacter(), kFirstStoryCharacter);
    const ResultList& list = menu.GetList(kFirstStoryCharacter);
    const std::string pad(46 - 12, ' ');
    const struct {
        std::string text;
        int opponent, difficulty, card;
    } rows[] = {
        {"Lantern Rain" + pad + " N  002/004  Time 02.08", 0, 1, 150},
        {GreyUnknownRow(16), 0, 2, -1},
        {"Ash Wheel" + std::string(46 - 9, ' ') + " L  000/012  Time 00.00", 2, 3, 160},
        // A long name is not cut: the rest of the row moves right.
        {kLongName + " E  001/001  Time 121.00", 0, 0, 152},
    };
    ASSERT_EQ(list.GetRowCount(), 4);  // neither card 999 nor the damaged record has a row
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.GetRowText(row), rows[row].text);
        EXPECT_EQ(list.GetName(row), rows[row].text);
        EXPECT_EQ(list.GetOpponent(row), rows[row].opponent);
        EXPECT_EQ(list.GetDifficulty(row), rows[row].difficulty);
        EXPECT_EQ(list.GetCard(row), rows[row].card);
    }
}

TEST_F(ResultsMenuTest, ACharacterWithoutRecordsClosesTheMenuWhenItsTabIsShown) {
    // The first tab without records: closed at once.
    ProgressFileContents none;
    LoadProgress(none);
    Open(std::make_unique<CMenuResult>());
    Frame();
    EXPECT_EQ(GetMenuStack()->closing, 1);
    HideMenus(false);
    CloseVisibleMenus();

    // Character 16's story is open but it has no records: its tab closes the menu.
    ProgressFileContents contents = Records();
    contents.storyAvailable[16] = 1;
    LoadProgress(contents);
    CMenuResult* menu = Open(std::make_unique<CMenuResult>());
    EXPECT_EQ(menu->GetTabs(), (std::vector<int>{15, 16}));
    Frame();
    EXPECT_EQ(GetMenuStack()->closing, 0);
    Press(kRightKey);
    EXPECT_EQ(menu->GetCharacter(), 16);
    EXPECT_EQ(GetMenuStack()->closing, 1);
}

TEST_F(ResultsMenuTest, AFacedCardIsFoughtAgainAsOneStoryStage) {
    LoadProgress(Records());
    CMenuResult* menu = Open(std::make_unique<CMenuResult>());
    Press(kDownKey);  // the never-faced card cannot be started
    Press(kConfirmKey);
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
    Press(kDownKey);  // Ash Wheel, against character 2 at difficulty 3
    ASSERT_EQ(menu->GetListCursor().index, 2);
    Press(kConfirmKey);
    JoinLoader();
    EXPECT_EQ(GetSceneRequest()->scene, kSceneLoading);
    EXPECT_EQ(GetSceneRequest()->mode, kGameModeStoryStage);
    EXPECT_EQ(GetGameMode(), kGameModeStoryStage);
    EXPECT_EQ(GetReplayMode(), kReplayRecording);
    const MatchSettings& match = *GetMatchSettings();
    EXPECT_EQ(match.players[0].character, 15u);
    EXPECT_EQ(match.players[1].character, 2u);
    EXPECT_EQ(match.players[1].deck, (std::deque<std::uint16_t>{160}));
    EXPECT_EQ(match.players[1].control, kControllerStory);
    EXPECT_EQ(match.difficulty, 3u);
    // Back from the battle the menu is the top again, with no request left.
    Top()->OnResume();
    EXPECT_EQ(GetSceneRequest()->scene, kNoSceneRequest);
    EXPECT_EQ(Top(), menu);
}

}  // namespace
