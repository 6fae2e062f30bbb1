#pragma once

#include <cstdint>

#include "engine/layout/design_base.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"

class CDesignObjectBase;

// The selection screens' menu (third button): which profile file each player uses, the deck
// and key editors on a player's current profile, back to the title, or close. The shared
// profile list is shown beside it.
class CMenuSelect : public Menu {
  public:
    enum Item : int {
        kProfile1,
        kProfile2,
        kDecks1,
        kDecks2,
        kKeys1,
        kKeys2,
        kToTitle,
        kClose,
        kItemCount,
    };
    enum Mode : uint8_t { kModeList = 0, kModeChooseProfile = 1 };

    CMenuSelect();
    ~CMenuSelect() override;

    bool Update() override;
    void Draw() override;

    CDesignBase layout;
    CDesignObjectBase* items[kItemCount] = {};
    MenuCursor itemCursor;
    uint8_t mode = kModeList;
    uint8_t player = 0;  // whose profile is being chosen
    GuideBar listGuide;
    GuideBar profileGuide;

  private:
    bool UpdateList();
    void UpdateProfileChoice();
    // Runs the item's effect; false when it closes the menu.
    bool Choose(int item);
};
