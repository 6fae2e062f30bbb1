#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/layout/design_base.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/menus/profile_editors.h"

class CBattleManagerBase;
class CDesignObjectBase;
class Profile;

// The pause menu of a battle: resume, a player's key bindings, back to the selection or to
// the title. Leaving a recorded battle first settles the replay by the replay-saving
// setting. It never changes the scene: it writes the battle manager's exit request.
class CMenuBattle : public Menu {
  public:
    // Row actions.
    static constexpr int kResume = 0;
    static constexpr int kKeyConfigPlayer1 = 1;
    static constexpr int kKeyConfigPlayer2 = 2;
    static constexpr int kToSelect = 3;
    static constexpr int kToTitle = 4;
    static constexpr int kMaxRows = 5;

    // States: the list; asking about the replay before leaving to the selection (30) or the
    // title (40); showing the outcome of the save (31, 41).
    static constexpr std::uint8_t kList = 0;
    static constexpr std::uint8_t kAskBeforeSelect = 30;
    static constexpr std::uint8_t kNoticeBeforeSelect = 31;
    static constexpr std::uint8_t kAskBeforeTitle = 40;
    static constexpr std::uint8_t kNoticeBeforeTitle = 41;

    // Builds the menu for the current game mode.
    explicit CMenuBattle(CBattleManagerBase* manager);
    ~CMenuBattle() override;

    bool Update() override;
    void Draw() override;

    std::uint8_t state = kList;
    CDesignBase layout;
    CDesignObjectBase* rowAnchors[kMaxRows] = {};
    MenuCursor cursor;
    std::vector<int> rows;
    CBattleManagerBase* battleManager;

  private:
    bool UpdateList();
    // Leaving to the selection (kToSelect) or the title (kToTitle).
    void Leave(int action);
    void RequestExit(int action);
};

// The pause layout and rows of a game mode.
const char* PauseLayoutPath(std::int32_t gameMode);
std::vector<int> PauseRows(std::int32_t gameMode);
