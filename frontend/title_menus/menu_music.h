#pragma once

#include "engine/layout/design_base.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/title_menus/music_list.h"

// The music room of the title: the game's music in two columns, the pieces heard with
// their titles (confirm plays one), the others as grey question marks. The third button
// opens the profiles; leaving starts the title music again.
class CMenuMusic : public Menu {
  public:
    static constexpr int kVisibleRows = 16;
    static constexpr float kColumnWidth = 256.0f;

    CMenuMusic();
    ~CMenuMusic() override;

    bool Update() override;
    void Draw() override;

    // The list entry under the cursors.
    int ChosenEntry() const { return rowsPerColumn_ * columnCursor_.index + rowCursor_.index; }
    int GetRowCount() const { return rowCount_; }
    int GetRowsPerColumn() const { return rowsPerColumn_; }
    const MenuCursor& GetColumnCursor() const { return columnCursor_; }
    const MenuCursor& GetRowCursor() const { return rowCursor_; }
    const MusicList& GetList() const { return list_; }

  private:
    MusicList list_;
    CDesignBase layout_;
    CDesignObjectBase* anchor_ = nullptr;
    int rowCount_ = 0;
    int rowsPerColumn_ = 0;
    MenuCursor columnCursor_;
    MenuCursor rowCursor_;
    GuideBar guideBar_;
};
