#pragma once

#include "battle/manager/battle_host.h"

// The battle host of a battle that nothing has wired: an offline versus battle (game mode 3)
// with no menu, no netplay, no replay, no practice options, no sound, no music and no win
// quote. GetBattleHost returns one while no host is installed; test and tool hosts derive
// from it and answer only the calls they care about.
class NullBattleHost : public IBattleHost {
  public:
    bool IsMenuOpen() override { return false; }
    bool HasNetworkSession() override { return false; }
    bool IsEscJustPressed() override { return false; }
    void PlaySoundEffect(int) override {}
    std::int32_t GetGameMode() override { return 3; }
    std::int32_t GetReplayMode() override { return 0; }
    void PushPauseMenu(CBattleManagerBase&, bool) override {}
    std::int32_t GetMenuButtonCounter(int) override { return 0; }
    CInputManager* GetPlayerInput(int) override { return nullptr; }
    bool IsPlaybackFinished() override { return false; }
    void ApplyPracticeOptions() override {}
    void ResetPracticeOptions() override {}
    void PlayPracticeRecording() override {}
    void HandlePracticeKeys() override {}
    void RecordPracticeInput() override {}
    void DrawFpsAndDelay() override {}
    void SetReplayMode(std::int32_t) override {}
    MatchSettings* GetMatchSettings() override { return nullptr; }
    void StartLoaderJob(std::int32_t) override {}
    bool IsLoaderBusy() override { return false; }
    bool IsScreenFadingIn() override { return false; }
    void LoadMusic(const char*) override {}
    void StartMusicAsync(const char*) override {}
    void StopMusic(std::uint32_t, std::uint32_t) override {}
    void FadeMusicVolume(std::uint32_t, int) override {}
    void PushContinueMenu(CBattleManagerStory&) override {}
    void PushEndMenu(CBattleManagerBase&) override {}
    std::int32_t GetReplaySaving() override { return 0; }
    void SaveReplayIfRecording() override {}
    std::uint32_t GetCurrentMusicHash() override { return 0; }
    // The quote ends at once.
    std::unique_ptr<IWinQuotePlayer> CreateWinQuotePlayer() override;
    const CSprite* GetSessionPlayerName(int, std::string*) override { return nullptr; }
    const CSprite* GetProfilePlayerName(int, std::string*) override { return nullptr; }
};
