#pragma once

#include <cstdint>

#include "engine/layout/design_base.h"
#include "frontend/menus/menu.h"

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
};
