#pragma once

#include <cstdint>

#include "engine/layout/design_base.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_save_wait.h"

class CBattleManagerBase;

// The last menu of a match or a game: it lists the cards won in this game (adding them to
// the collection and writing the progress file), settles the replay, and then asks the
// battle manager (its exit request) or, after the ending with no battle, the title scene
// (the scene request) to leave.
class CMenuEnd : public Menu {
  public:
    // States.
    static constexpr std::uint8_t kCardList = 0;
    static constexpr std::uint8_t kAskReplay = 1;
    static constexpr std::uint8_t kReplayAnswer = 2;
    static constexpr std::uint8_t kReplayNotice = 3;
    // The progress file with the cards won could not be written: the notice is up over the
    // card list.
    static constexpr std::uint8_t kProgressNotice = 4;

    // The manager may be null.
    explicit CMenuEnd(CBattleManagerBase* manager);
    ~CMenuEnd() override;

    bool Update() override;
    void Draw() override;

    std::uint8_t state = kCardList;
    CDesignBase layout;
    CBattleManagerBase* battleManager;

  private:
    void Leave();

    // The progress write of the card list: the list waits for it, deaf to keys.
    MenuSaveWait progressSave_;
};
