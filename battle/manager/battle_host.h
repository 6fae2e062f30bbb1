#pragma once

#include <cstdint>

class CBattleManagerBase;

// What the battle manager's tick asks of the front end: menus, the Esc key, the netplay
// session, the replay mode and playback controls, sound effects and the practice options.
// The front end implements it and installs it (SetBattleHost; app wires it); without one
// the stand-in answers as an offline versus battle with no menu, no replay and no sound.
class IBattleHost {
  public:
    virtual ~IBattleHost() = default;
    // A menu of the menu stack is open.
    virtual bool IsMenuOpen() { return false; }
    // A netplay object exists.
    virtual bool HasNetworkSession() { return false; }
    // Esc (key code 1) was pressed this frame.
    virtual bool IsEscJustPressed() { return false; }
    virtual void PlaySoundEffect(int id) { (void)id; }
    // GameMode and ReplayMode of the game system.
    virtual std::int32_t GetGameMode() { return 3; }
    virtual std::int32_t GetReplayMode() { return 0; }
    // Pushes the pause menu for the manager: the practice menu when `practice`.
    virtual void PushPauseMenu(CBattleManagerBase& manager, bool practice) {
        (void)manager;
        (void)practice;
    }
    // The menu input's hold counter of button 1 to 6 (1 on the frame it is pressed).
    virtual std::int32_t GetMenuButtonCounter(int button) {
        (void)button;
        return 0;
    }
    // Replay playback has used up its recorded inputs.
    virtual bool IsPlaybackFinished() { return false; }
    // PracticeOptions::Apply and PracticeOptions::Reset.
    virtual void ApplyPracticeOptions() {}
    virtual void ResetPracticeOptions() {}
    // The frame-rate and input-delay text drawn over the battle.
    virtual void DrawFpsAndDelay() {}
};

// Null restores the stand-in.
void SetBattleHost(IBattleHost* host);
IBattleHost& GetBattleHost();
