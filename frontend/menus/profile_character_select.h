#pragma once

#include <cstdint>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"

class CDesignObjectBase;
class Profile;

// The deck editor's first screen: a grid of the characters open in versus, three to a row,
// with a back row below; confirm opens the deck editor of the highlighted character.
class CProfileCharacterSelect : public Menu {
  public:
    static constexpr int kPanelCount = 21;
    static constexpr int kColumns = 3;
    static constexpr int32_t kFirstCellObject = 100;
    static constexpr int32_t kBackObject = 120;

    explicit CProfileCharacterSelect(Profile* profile);
    ~CProfileCharacterSelect() override;

    bool Update() override;
    void Draw() override;
    // Loads the highlighted character's standing picture (none on the back row).
    void UpdatePortrait();

    TextureHandle portraitTexture = 0;
    CSprite portrait;
    CSprite panels[kPanelCount];
    TextureHandle panelTextures[kPanelCount] = {};
    CDesignBase layout;
    CDesignObjectBase* cells[kPanelCount] = {};  // objects 100-120; the last is the back entry
    MenuCursor columnCursor;
    MenuCursor rowCursor;
    Profile* profile;
    int character = -1;
    int characterCount = 0;
    int lastCharacterRow = 0;
    GuideBar guide;

  private:
    void FollowCursors();
    const CDesignObjectBase* HighlightedCell() const;
};
