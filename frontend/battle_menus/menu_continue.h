#pragma once

#include <cstdint>

#include "engine/layout/design_base.h"
#include "frontend/menus/menu.h"

class CBattleManagerStory;

// The menu after a lost story battle while continues are left: it settles the replay by
// the replay-saving setting (once per run), then asks whether to continue with the number
// of continues left. Continuing restarts the stage behind a fade to black; refusing ends
// the recording and opens the end menu over this one.
class CMenuContinue : public Menu {
  public:
    // States.
    static constexpr std::uint8_t kAskReplay = 0;
    static constexpr std::uint8_t kReplayAnswer = 1;
    static constexpr std::uint8_t kReplayNotice = 2;
    static constexpr std::uint8_t kAskContinue = 10;
    static constexpr std::uint8_t kContinueAnswer = 11;
    static constexpr std::uint8_t kStartFade = 12;
    static constexpr std::uint8_t kFading = 13;

    static constexpr std::uint32_t kFadeColor = 0xFF000000;
    static constexpr int kFadeFrames = 60;

    explicit CMenuContinue(CBattleManagerStory* manager);
    ~CMenuContinue() override;

    bool Update() override;
    void Draw() override;

    std::uint8_t state = kAskContinue;
    CDesignBase layout;
    CBattleManagerStory* battleManager;
};
