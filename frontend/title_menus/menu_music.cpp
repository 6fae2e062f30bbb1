/*
 * Shows the music list in two columns and starts the piece chosen. The constructor shares the
 * entries out between a column cursor and a row cursor, Update steps both and acts on the buttons,
 * and Draw places the cursor bar and the rows from the same indexes. With an empty list the
 * cursors are not set up, so Update returns false and Draw returns before either is used.
 */
#include "frontend/title_menus/menu_music.h"

#include <algorithm>

#include "engine/layout/design_object_base.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenes/title_music.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "frontend/system/system_sound.h"
#include "frontend/title_menus/open_profile_menu.h"

namespace {

constexpr char kMusicLayoutPath[] = "data/menu/musicroom/musicroom.dat";
constexpr int32_t kMusicListAnchor = 100;
constexpr int kMusicGuideImage = 21;
constexpr float kMusicRowHeight = 16.0f;
constexpr float kMusicRowIndent = 4.0f;

}  // namespace

CMenuMusic::CMenuMusic() {
    list_.Refresh();
    rowCount_ = list_.GetCount();
    // Rounded up, so the left column takes the odd piece: 33 entries make 17 rows, entries 0 to 16
    // on the left and 17 to 32 on the right.
    rowsPerColumn_ = (rowCount_ + 1) / 2;
    if (rowCount_ > 0) {
        columnCursor_.InitHorizontal(&GetMenuInputCounters(), 2, 0);
        rowCursor_.InitVertical(&GetMenuInputCounters(), rowsPerColumn_, kVisibleRows);
    }
    layout_.Load(kMusicLayoutPath);
    if (layout_.GetObject(&anchor_, kMusicListAnchor)) anchor_->visible = 1;
    guideBar_.Load(kMusicGuideImage);
    guideBar_.shown = 1;
}

CMenuMusic::~CMenuMusic() {
    list_.Release();
    layout_.Clear();
}

bool CMenuMusic::Update() {
    guideBar_.UpdateFade();
    if (rowCount_ == 0) return false;
    const bool columnMoved = columnCursor_.Step();
    const bool rowMoved = rowCursor_.Step();
    if (columnMoved || rowMoved) {
        // With an odd count the right column is one short: its last row is empty.
        if (rowCount_ % 2 == 1 && rowCursor_.index == rowsPerColumn_ - 1) {
            // With 33 entries the right column's row 16 would be entry 17 + 16 = 33, past the end;
            // the cursor goes to entry 16 on the left instead.
            columnCursor_.index = 0;
        }
        PlaySoundEffect(kSoundMenuCursor);
    }
    if (IsMenuConfirmPressed()) {
        const std::string& path = list_.GetPath(ChosenEntry());
        // Confirming a piece not heard yet does nothing.
        if (GetScoreData()->IsMusicHeard(path)) StartMusicAsync(path.c_str());
    } else if (IsMenuButton3Pressed()) {
        OpenProfileMenu();
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        StartMusicAsync(kTitleMusicPath);
        return false;
    }
    return true;
}

void CMenuMusic::Draw() {
    if (rowCount_ == 0) return;
    const float x = anchor_ ? anchor_->position_x : 0.0f;
    const float y = anchor_ ? anchor_->position_y : 0.0f;
    DrawMenuCursor(x + kColumnWidth * static_cast<float>(columnCursor_.index),
                   y + kMusicRowHeight * static_cast<float>(rowCursor_.index - rowCursor_.top),
                   kColumnWidth);
    const int top = rowCursor_.top;
    for (int i = 0; i < std::min(rowsPerColumn_, kVisibleRows); ++i) {
        const float rowY = y + kMusicRowHeight * static_cast<float>(i);
        list_.DrawRow(x + kMusicRowIndent, rowY, top + i);
        // The right column runs rowsPerColumn_ entries ahead and scrolls with the left: with 40
        // entries and top 2, the first line shows entries 2 and 22.
        list_.DrawRow(x + kMusicRowIndent + kColumnWidth, rowY, rowsPerColumn_ + top + i);
    }
    layout_.Draw();
    guideBar_.Draw();
}
