/*
 * Drives the music room menu over a small music table written to the test's game folder. Each test
 * first loads a progress file naming the heard pieces, then builds the menu, whose rows are titles
 * for heard pieces and grey marks for the rest. Cursor tests send key presses to an opened menu
 * and read back the chosen entry, the current music and the menu stack. The data mode and the
 * scene menu makers outlive a single menu, so they are put back after use.
 */
#include "frontend/title_menus/menu_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/name_hash.h"
#include "frontend/scenes/scene_menus.h"
#include "frontend/scenes/title_music.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/title_menus/grey_unknown_row.h"
#include "title_menu_fixture.h"

namespace {

constexpr int kPieces = 7;

// The same string serves as table entry, heard-music entry and hash input. The menu matches pieces
// by path, so all three have to agree.
std::string Path(int piece) {
    return "data/bgm/room" + std::to_string(piece) + ".ogg";
}

std::string Title(int piece) {
    return "Piece " + std::to_string(piece);
}

// A music table of seven pieces (none of them among the pieces every progress has heard),
// so the right column is one short.
class MusicRoomTest : public TitleMenuFixture {
  protected:
    MusicRoomTest() {
        std::string table;
        for (int piece = 0; piece < kPieces; ++piece)
            table += Path(piece) + "," + Title(piece) + "\n";
        Dir().Write("data/csv/system/music.csv", table);
        // The limited table holds piece 0 alone, so the row count shows which table was read.
        Dir().Write("data/csv/system/music_limit.csv", Path(0) + "," + Title(0) + "\n");
    }
    // The data mode is global; left on, it would make later tests read the limited table.
    ~MusicRoomTest() override { SetLimitedDataMode(false); }

    void Hear(const std::vector<int>& pieces) {
        ProgressFileContents contents;
        for (int piece : pieces) contents.heardMusic.push_back(Path(piece));
        LoadProgress(contents);
    }
    static std::vector<std::string> Rows(const CMenuMusic& menu) {
        std::vector<std::string> rows;
        for (int i = 0; i < menu.GetList().GetCount(); ++i)
            rows.push_back(menu.GetList().GetName(i));
        return rows;
    }
};

TEST_F(MusicRoomTest, HeardPiecesShowTheirTitlesAndTheOthersGreyMarks) {
    const std::string grey = GreyUnknownRow(8);
    struct Case {
        std::vector<int> heard;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{}, std::vector<std::string>(kPieces, grey)},
        {{1, 4}, {grey, Title(1), grey, grey, Title(4), grey, grey}},
        {{0, 1, 2, 3, 4, 5, 6},
         {Title(0), Title(1), Title(2), Title(3), Title(4), Title(5), Title(6)}},
    };
    for (const Case& c : cases) {
        Hear(c.heard);
        CMenuMusic menu;
        EXPECT_EQ(Rows(menu), c.rows) << c.heard.size() << " heard";
        // Seven pieces in two columns round up to 4 rows: entries 0 to 3 on the left, 4 to 6 on
        // the right.
        EXPECT_EQ(menu.GetRowsPerColumn(), 4);
    }
    // Limited data lists the limited table only.
    SetLimitedDataMode(true);
    // The last case above left every piece heard, so the single row shows its title and not grey
    // marks.
    CMenuMusic limited;
    EXPECT_EQ(Rows(limited), (std::vector<std::string>{Title(0)}));
}

TEST_F(MusicRoomTest, AMissingTableGivesOneGreyRow) {
    // The fixture's constructor has already written the table, so it is removed before the menu is
    // built.
    std::filesystem::remove(Dir().File("data/csv/system/music.csv"));
    Hear({});
    CMenuMusic menu;
    EXPECT_EQ(Rows(menu), std::vector<std::string>{GreyUnknownRow(8)});
}

TEST_F(MusicRoomTest, TheRightColumnsMissingLastRowMovesTheCursorLeft) {
    Hear({});
    CMenuMusic* menu = Open(std::make_unique<CMenuMusic>());
    Press(kRightKey);
    EXPECT_EQ(menu->ChosenEntry(), 4);  // right column, first row
    Press(kDownKey);
    Press(kDownKey);
    EXPECT_EQ(menu->ChosenEntry(), 6);
    // Right column, row 3 would be entry 1 * 4 + 3 = 7, past the last entry 6. The cursor keeps
    // its row and changes column, which gives entry 3.
    Press(kDownKey);  // the fourth row has no right entry
    EXPECT_EQ(menu->GetColumnCursor().index, 0);
    EXPECT_EQ(menu->ChosenEntry(), 3);
}

TEST_F(MusicRoomTest, ConfirmPlaysOnlyAHeardPieceAndLeavingRestartsTheTitleMusic) {
    Hear({2});
    CMenuMusic* menu = Open(std::make_unique<CMenuMusic>());
    Press(kDownKey);  // piece 1, not heard
    Press(kConfirmKey);
    // The fixture resets the current music before the test, so this shows that the confirm started
    // nothing.
    EXPECT_EQ(GetCurrentMusicHash(), NameHashString(""));
    Press(kDownKey);  // piece 2
    Press(kConfirmKey);
    EXPECT_EQ(menu->ChosenEntry(), 2);
    EXPECT_EQ(GetCurrentMusicHash(), NameHashString(Path(2)));
    // Leaving starts the title music, even when it is what already plays.
    StartMusicAsync(kTitleMusicPath);
    // The path is the same before and after leaving, so the hash cannot show a restart. Only a new
    // handle does.
    const uint32_t before = GetCurrentMusicHandle();
    Press(kCancelKey);
    EXPECT_EQ(GetCurrentMusicHash(), NameHashString(kTitleMusicPath));
    EXPECT_NE(GetCurrentMusicHandle(), before);
    EXPECT_TRUE(GetMenuStack()->menus.empty());
}

TEST_F(MusicRoomTest, TheThirdButtonOpensTheProfileMenu) {
    constexpr int kThirdButtonKey = 46;  // C
    Hear({});
    CMenuMusic* room = Open(std::make_unique<CMenuMusic>());
    SetSceneMenuMaker(SceneMenu::kProfiles, nullptr);
    Press(kThirdButtonKey);  // without a profile menu the room stays on top
    EXPECT_EQ(Top(), room);
    // Any menu will do here: the test looks only at whether a second one lands on top of the room.
    SetSceneMenuMaker(SceneMenu::kProfiles, [] { return std::make_unique<CMenuMusic>(); });
    Press(kThirdButtonKey);
    // Reset before the ASSERT, which returns from the test on failure and would leave the maker
    // set for later tests.
    ResetSceneMenuMakers();
    ASSERT_EQ(GetMenuStack()->menus.size(), 2u);
    EXPECT_NE(Top(), room);
}

}  // namespace
