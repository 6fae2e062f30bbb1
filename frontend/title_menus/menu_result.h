#pragma once

#include <vector>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/title_menus/result_list.h"

// The results menu of the title: per story character (a tab each, left and right change
// it) the story cards of its opponents with their records. A faced card can be fought
// again as one story stage; the third button opens the profiles. A character without
// records closes the menu.
class CMenuResult : public Menu {
  public:
    static constexpr int kVisibleRows = 16;

    CMenuResult();
    ~CMenuResult() override;

    void OnResume() override;
    bool Update() override;
    void Draw() override;

    // Loads the current character's portrait, and its list on its first view.
    void ShowCharacter();

    int GetCharacter() const { return character_; }
    const std::vector<int>& GetTabs() const { return tabs_; }
    const ResultList& GetList(int character) const { return lists_[character]; }
    const MenuCursor& GetListCursor() const { return listCursor_; }

  private:
    // Sets up the one story stage against the row's card and asks for the loading scene.
    void StartCardBattle(int row);

    TextureHandle portraitTexture_ = 0;
    CSprite portrait_;
    std::vector<int> tabs_;
    MenuCursor tabCursor_;
    int character_ = 0;
    ResultList lists_[kScoreCharacterCount];
    bool listBuilt_[kScoreCharacterCount] = {};
    CDesignBase layout_;
    CDesignObjectBase* anchor_ = nullptr;
    CDesignObjectBase* seat_ = nullptr;
    MenuCursor listCursor_;
    GuideBar guideBar_;
};
