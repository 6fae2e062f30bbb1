#pragma once

#include <cstdint>
#include <list>

#include "engine/layout/design_base.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "engine/text/text_renderer.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/playerdata/replay_list.h"

// The replay browser of the title: three items (play, delete, back) beside the list of the
// replay files under "replay" and its subfolders. A chosen replay is loaded into the
// recorder and the loading scene asked for; the browser stays on the stack meanwhile, so
// the player comes back to the same folder and entry. Deleting asks first.
class CMenuReplay : public Menu {
  public:
    enum Mode : uint8_t {
        kItems = 0,
        kChoosingToPlay = 1,
        kChoosingToDelete = 2,
    };
    // Also the notice of a replay that does not load, over the list of either mode.
    enum DeleteStep : uint8_t {
        kChoosing = 0,
        kQuestionUp = 1,
        kNoticeUp = 2,
    };
    enum Item : int {
        kPlayItem = 0,
        kDeleteItem = 1,
        kBackItem = 2,
    };
    static constexpr int kItemCount = 3;
    static constexpr int kVisibleRows = 12;

    CMenuReplay();
    ~CMenuReplay() override;

    void OnResume() override;
    bool Update() override;
    void Draw() override;

    // Rescans the current folder; the cursor keeps its index when that is still in the
    // list, else goes to the replay last loaded, else to the first entry.
    void RefreshList();
    // The chosen entry's path below "replay/" rendered for the path line.
    void RefreshPathText();

    uint8_t GetMode() const { return mode_; }
    uint8_t GetDeleteStep() const { return deleteStep_; }
    const CReplayList& GetList() const { return list_; }
    const MenuCursor& GetListCursor() const { return listCursor_; }
    const MenuCursor& GetItemCursor() const { return itemCursor_; }
    // The path line's text (after the "replay/" prefix).
    const std::string& GetPathText() const { return pathText_; }
    uint32_t GetItemColor(int item) const { return itemColours_[item]; }

  private:
    // False when the menu closes.
    bool UpdateItems();
    // False when the menu closes.
    bool UpdateBrowsing();
    void UpdateQuestionOrNotice();
    void MoveListCursor();
    // Current folder and the entry under the list cursor, "%s/%s".
    std::string ChosenPath() const;
    void ColourItems(uint32_t play, uint32_t erase, uint32_t back);

    uint8_t mode_ = kItems;
    uint8_t deleteStep_ = kChoosing;
    CTextRenderer renderer_;
    TextureHandle seatTexture_ = 0;
    CSprite seat_;
    TextureHandle pathTexture_ = 0;
    CSprite pathLine_;
    std::string pathText_;
    CReplayList list_;
    CDesignBase layout_;
    CDesignObjectBase* items_[kItemCount] = {};
    uint32_t itemColours_[kItemCount] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    MenuCursor itemCursor_;
    MenuCursor listCursor_;
    GuideBar itemGuide_;
    GuideBar listGuide_;
    // The list cursor's index in each parent of the current folder.
    std::list<int> folderHistory_;
};
