#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CBattleManagerBase;
class CBattleManagerStory;
class CInputManager;
struct MatchSettings;
class CSprite;
class IWinQuotePlayer;

// What the battle manager's tick asks of the front end: menus, the Esc key, the netplay
// session, the replay mode and playback controls, sound effects and the practice options.
// The front end implements it and installs it (SetBattleHost; app wires it); without one
// the battle runs against NullBattleHost (null_battle_host.h).
class IBattleHost {
  public:
    virtual ~IBattleHost() = default;
    // A menu of the menu stack is open.
    virtual bool IsMenuOpen() = 0;
    // A netplay object exists.
    virtual bool HasNetworkSession() = 0;
    // Esc (key code 1) was pressed this frame.
    virtual bool IsEscJustPressed() = 0;
    virtual void PlaySoundEffect(int id) = 0;
    // GameMode and ReplayMode of the game system.
    virtual std::int32_t GetGameMode() = 0;
    virtual std::int32_t GetReplayMode() = 0;
    // Pushes the pause menu for the manager: the practice menu when `practice`.
    virtual void PushPauseMenu(CBattleManagerBase& manager, bool practice) = 0;
    // The menu input's hold counter of button 1 to 6 (1 on the frame it is pressed).
    virtual std::int32_t GetMenuButtonCounter(int button) = 0;
    // A player's own device as the system reads it every frame, whatever the battle phase
    // (null when unbound): the story scenes wait on player 1's presses through it.
    virtual CInputManager* GetPlayerInput(int player) = 0;
    // Replay playback has used up its recorded inputs.
    virtual bool IsPlaybackFinished() = 0;
    // PracticeOptions::Apply and PracticeOptions::Reset.
    virtual void ApplyPracticeOptions() = 0;
    virtual void ResetPracticeOptions() = 0;
    // The input step's practice parts: the dummy's recorded word before the fighters read
    // their input; PracticeOptions::HandleKeys, then the dummy's recording, after.
    virtual void PlayPracticeRecording() = 0;
    virtual void HandlePracticeKeys() = 0;
    virtual void RecordPracticeInput() = 0;
    // The frame-rate and input-delay text drawn over the battle.
    virtual void DrawFpsAndDelay() = 0;

    // The flow of story and arcade runs between their stages and matches.
    virtual void SetReplayMode(std::int32_t mode) = 0;
    // The match settings the loader jobs work on; null when there are none.
    virtual MatchSettings* GetMatchSettings() = 0;
    // Starts a loader job (4: the next opponent into character-manager slot 2) and tells
    // whether one still runs.
    virtual void StartLoaderJob(std::int32_t job) = 0;
    virtual bool IsLoaderBusy() = 0;
    // The screen fade is still moving toward its colour.
    virtual bool IsScreenFadingIn() = 0;
    // The music of a path opened on the calling thread (the loader's at a battle start) and
    // prepared without starting; StartMusicAsync(nullptr) then starts it at once.
    virtual void LoadMusic(const char* path) = 0;
    // The music of a path opened in the background and started; faded out and stopped.
    virtual void StartMusicAsync(const char* path) = 0;
    virtual void StopMusic(std::uint32_t durationMs, std::uint32_t delayMs) = 0;
    // The music that plays fades to `percent` of its volume and keeps playing.
    virtual void FadeMusicVolume(std::uint32_t durationMs, int percent) = 0;
    // The continue menu of a lost story run, and the end menu of a battle.
    virtual void PushContinueMenu(CBattleManagerStory& manager) = 0;
    virtual void PushEndMenu(CBattleManagerBase& manager) = 0;
    // The replay-saving setting (0 and 1 save at once, 2 and 3 never ask, 4 asks at the end
    // menu), and saving the replay being recorded.
    virtual std::int32_t GetReplaySaving() = 0;
    virtual void SaveReplayIfRecording() = 0;
    // The NameHash of the path of the music that plays (0 for none).
    virtual std::uint32_t GetCurrentMusicHash() = 0;
    // The dialogue player of the win quotes; null plays none (the quote ends at once).
    virtual std::unique_ptr<IWinQuotePlayer> CreateWinQuotePlayer() = 0;
    // A player's name plate on the HUD: the network session's name of the side (null
    // without a session), or the profile's display name (null without a profile). The name
    // is written to `name`.
    virtual const CSprite* GetSessionPlayerName(int side, std::string* name) = 0;
    virtual const CSprite* GetProfilePlayerName(int side, std::string* name) = 0;
};

// Null restores the stand-in, NullBattleHost.
void SetBattleHost(IBattleHost* host);
IBattleHost& GetBattleHost();
