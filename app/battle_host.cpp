#include "app/battle_host.h"

#include "battle/manager/battle_host.h"
#include "battle/replay/replay_recorder.h"
#include "engine/input/input_manager.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/system/fps_display.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr int kEscKey = 1;

class FrontEndBattleHost : public IBattleHost {
  public:
    bool IsMenuOpen() override { return ::IsMenuOpen(); }
    bool HasNetworkSession() override { return GetNetworkSession() != nullptr; }
    bool IsEscJustPressed() override { return IsKeyJustPressed(kEscKey, false, false, false); }
    void PlaySoundEffect(int id) override { ::PlaySoundEffect(id); }
    std::int32_t GetGameMode() override { return ::GetGameMode(); }
    std::int32_t GetReplayMode() override { return ::GetReplayMode(); }
    // The pause and practice menus arrive with the battle menus; until then Esc only plays
    // its sound.
    void PushPauseMenu(CBattleManagerBase&, bool) override {}
    std::int32_t GetMenuButtonCounter(int button) override {
        return button >= 1 && button <= kInputButtonCount
                   ? GetMenuInputCounters().GetButton(button - 1)
                   : 0;
    }
    bool IsPlaybackFinished() override {
        ReplayRecorder* recorder = GetReplayRecorder();
        return recorder && recorder->IsPlaybackFinished();
    }
    void DrawFpsAndDelay() override { ::DrawFpsAndDelay(); }
};

}  // namespace

IBattleHost* GetFrontEndBattleHost() {
    static FrontEndBattleHost host;
    return &host;
}
