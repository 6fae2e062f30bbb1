/*
 * Holds the loading scenes of network play. The host's and joining player's scenes reuse the local
 * loading screen with other scene ids. The spectator's scene has two states: it waits until the
 * session yields match settings, then starts the same loader job and polls it until the battle can
 * be watched.
 */
#include "frontend/scenes/network_loading.h"

#include "battle/replay/replay_recorder.h"
#include "engine/render/renderer.h"
#include "frontend/menus/menu_input.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/title_music.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/network_session.h"
#include "frontend/system/session_player_data.h"
#include "frontend/system/system_music.h"

namespace {
constexpr int kWatchGuide = 22;
}  // namespace

CLoadingSV::CLoadingSV() : CLoading(kSceneLoadingHost, kSceneBattleHost) {}

CLoadingCL::CLoadingCL() : CLoading(kSceneLoadingClient, kSceneBattleClient) {}

CLoadingWatch::CLoadingWatch() {
    guide_.Load(kWatchGuide);
    guide_.shown = 1;
    if (INetworkSession* session = GetNetworkSession()) {
        GiveSessionPlayerData(*session);
        session->SetPeerScene(kProtocolSceneSelect);
    }
}

void CLoadingWatch::Enter(SceneId previous) {
    // From the title its music plays on; after a watched match it starts again.
    if (previous != kSceneTitle) StartMusicAsync(kTitleMusicPath);
}

SceneId CLoadingWatch::Update() {
    ++counter_;
    guide_.UpdateFade();
    INetworkSession* session = GetNetworkSession();
    if (!session) return kSceneTitle;
    // Asked for in both states, so requests go on while the battle loads.
    session->RequestReplayInputs();
    if (state_ == kWaiting) return Wait();
    // Confirm, cancel and a lost link are read only in Wait, so once loading has begun they no
    // longer leave this scene.
    return IsLoaderBusy() ? kSceneLoadingWatch : kSceneBattleWatch;
}

SceneId CLoadingWatch::Wait() {
    // Update has already returned to the title if there is no session, so the pointer is used
    // unchecked.
    INetworkSession* session = GetNetworkSession();
    // Cancel covers Esc too.
    if (session->IsDisconnected() || IsMenuConfirmPressed() || IsMenuCancelPressed()) {
        return kSceneTitle;
    }
    MatchSettings* match = GetMatchSettings();
    // Fills the shared match settings in place, so this must succeed before the recorder and the
    // loader job below start on that match.
    if (!session->TakeMatchSettings(match)) return kSceneLoadingWatch;
    ReplayRecorder* recorder = GetReplayRecorder();
    recorder->Reset(1, GetGameMode());
    recorder->BeginSpectating(0, match);
    StartLoaderJob(kLoaderBattle);
    state_ = kLoading;
    return kSceneLoadingWatch;
}

bool CLoadingWatch::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    art_.Draw(counter_);
    guide_.Draw();
    // Only once the host's match is known and loading: the wait itself must stay smooth.
    if (state_ == kLoading) preparation_.Prepare(*renderer);
    renderer->EndScene();
    return true;
}
