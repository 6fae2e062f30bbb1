/*
 * Carries the battle manager's requests to the front end: menus, key and button state, replay,
 * loader, music, player names and practice options. The adapter has no data members, so a call
 * looks up the session, recorder, profile or battle manager afresh and depends on what exists at
 * that moment. Where one of them may be absent, the call falls back to null or false or does
 * nothing. The practice calls that touch fighters first go through one shared check that the
 * battle and both fighters exist.
 */
#include "app/battle_host.h"

#include <memory>

#include "battle/manager/battle_host.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/win_quote_player.h"
#include "battle/replay/replay_recorder.h"
#include "battle/story/battle_manager_story.h"
#include "engine/input/input_manager.h"
#include "frontend/battle_menus/menu_battle.h"
#include "frontend/battle_menus/menu_continue.h"
#include "frontend/battle_menus/menu_end.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"
#include "frontend/practice/menu_practice.h"
#include "frontend/practice/practice_options.h"
#include "frontend/system/fps_display.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "frontend/system/screen_overlay.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "frontend/system/system_sound.h"
#include "frontend/system/system_step.h"
#include "script/scenario/scenario_win_quote.h"

namespace {

constexpr int kEscKey = 1;

class FrontEndBattleHost : public IBattleHost {
  public:
    // The leading :: in these forwards picks the front end's free function; without it the member
    // of the same name would be found first and call itself without end.
    bool IsMenuOpen() override { return ::IsMenuOpen(); }
    bool HasNetworkSession() override { return GetNetworkSession() != nullptr; }
    bool IsEscJustPressed() override { return ::IsKeyJustPressed(kEscKey, false, false, false); }
    void PlaySoundEffect(int id) override { ::PlaySoundEffect(id); }
    std::int32_t GetGameMode() override { return ::GetGameMode(); }
    std::int32_t GetReplayMode() override { return ::GetReplayMode(); }
    void PushPauseMenu(CBattleManagerBase& manager, bool practice) override {
        if (practice) {
            // The menu stack takes ownership of the menu, while the manager is passed only by
            // address and stays the caller's.
            PushMenu(std::make_unique<CMenuPractice>(&manager));
        } else {
            PushMenu(std::make_unique<CMenuBattle>(&manager));
        }
    }
    CInputManager* GetPlayerInput(int player) override { return ::GetPlayerInput(player); }
    std::int32_t GetMenuButtonCounter(int button) override {
        // Buttons count from 1 here but from 0 in the counters: button 1 reads GetButton(0), and
        // kInputButtonCount reads the last one. Button 0 or anything past the count gives 0 and
        // never reaches the counters.
        return button >= 1 && button <= kInputButtonCount
                   ? GetMenuInputCounters().GetButton(button - 1)
                   : 0;
    }
    bool IsPlaybackFinished() override {
        ReplayRecorder* recorder = GetReplayRecorder();
        // With no recorder the answer is false, the same as for a playback still running.
        return recorder && recorder->IsPlaybackFinished();
    }
    void DrawFpsAndDelay() override { ::DrawFpsAndDelay(); }

    void SetReplayMode(std::int32_t mode) override { ::SetReplayMode(mode); }
    MatchSettings* GetMatchSettings() override { return ::GetMatchSettings(); }
    void StartLoaderJob(std::int32_t job) override { ::StartLoaderJob(job); }
    bool IsLoaderBusy() override { return ::IsLoaderBusy() != 0; }
    bool IsScreenFadingIn() override { return ::IsScreenFadingIn(); }
    void LoadMusic(const char* path) override { ::LoadMusic(path); }
    void StartMusicAsync(const char* path) override { ::StartMusicAsync(path); }
    void StopMusic(std::uint32_t durationMs, std::uint32_t delayMs) override {
        ::StopMusic(durationMs, delayMs);
    }
    void FadeMusicVolume(std::uint32_t durationMs, int percent) override {
        ::FadeMusicVolume(durationMs, percent);
    }
    void PushContinueMenu(CBattleManagerStory& manager) override {
        PushMenu(std::make_unique<CMenuContinue>(&manager));
    }
    void PushEndMenu(CBattleManagerBase& manager) override {
        PushMenu(std::make_unique<CMenuEnd>(&manager));
    }
    std::int32_t GetReplaySaving() override { return GetConfigData()->replaySaving; }
    void SaveReplayIfRecording() override { ::SaveReplayIfRecording(); }
    std::uint32_t GetCurrentMusicHash() override { return ::GetCurrentMusicHash(); }
    std::unique_ptr<IWinQuotePlayer> CreateWinQuotePlayer() override {
        return std::make_unique<ScenarioWinQuotePlayer>();
    }
    const CSprite* GetSessionPlayerName(int side, std::string* name) override {
        INetworkSession* session = GetNetworkSession();
        // Without a session the caller's string is left as it was, so a null result says nothing
        // about the name. With one, name must point to a string.
        if (!session) return nullptr;
        *name = session->GetPlayerName(side);
        return session->GetPlayerNameSprite(side);
    }
    // A profile whose name was never rendered has no plate to show.
    const CSprite* GetProfilePlayerName(int side, std::string* name) override {
        Profile* profile = GetProfile(side);
        if (!profile || profile->nameTexture == 0) return nullptr;
        *name = profile->displayName;
        // Points into the profile itself, so it is good only as long as that profile is.
        return &profile->nameSprite;
    }
    void ApplyPracticeOptions() override {
        if (CBattleManagerBase* manager = Fighting()) {
            GetPracticeOptions()->Apply(*manager->fighter1, *manager->fighter2);
        }
    }
    // Needs no fighters, unlike its neighbours, so it also takes effect before a battle exists.
    void ResetPracticeOptions() override { GetPracticeOptions()->Reset(); }
    void PlayPracticeRecording() override {
        if (CBattleManagerBase* manager = Fighting()) {
            // Playback drives fighter2, the same fighter whose input RecordPracticeInput records.
            GetPracticeOptions()->PlayRecording(*manager->fighter2);
        }
    }
    void HandlePracticeKeys() override {
        if (CBattleManagerBase* manager = Fighting()) {
            GetPracticeOptions()->HandleKeys(*manager->fighter1, *manager->fighter2);
        }
    }
    void RecordPracticeInput() override {
        if (CBattleManagerBase* manager = Fighting()) {
            GetPracticeOptions()->RecordInput(*manager->fighter2);
        }
    }

  private:
    // The running battle's manager when both its fighters exist.
    static CBattleManagerBase* Fighting() {
        CBattleManagerBase* manager = GetBattleManager();
        // The tests run left to right, so a null manager is never dereferenced. A non-null result
        // lets the callers dereference both fighters without checking again.
        return manager && manager->fighter1 && manager->fighter2 ? manager : nullptr;
    }
};

}  // namespace

IBattleHost* GetFrontEndBattleHost() {
    // Built on the first call and shared by all later ones; callers must not delete it.
    static FrontEndBattleHost host;
    return &host;
}
