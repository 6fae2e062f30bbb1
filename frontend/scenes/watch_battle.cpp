/*
 * Plays a relayed match for a spectator. Entering waits until the recorder holds the first input
 * words; after that each Update asks the session for more and runs as many battle frames as the
 * session releases. A finished match goes to the spectator's loading scene, a lost link or a key
 * press to the title.
 */
#include "frontend/scenes/watch_battle.h"

#include "battle/replay/replay_recorder.h"
#include "battle/session/battle_session.h"
#include "frontend/menus/menu_input.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/network_session.h"
#include "frontend/system/peer_scene_wait.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_sound.h"

namespace {

// Words the recorder holds before the battle starts.
constexpr size_t kWordsBeforeStart = 5;

}  // namespace

void CBattleWatch::Enter(SceneId /*previous*/) {
    WaitForRelayedInputs(GetNetworkSession(), GetReplayRecorder(), kWordsBeforeStart);
}

void CBattleWatch::Leave(SceneId /*next*/) {
    if (IBattleSession* battle = GetBattleSession()) battle->LeaveMatch();
    // Puts the effect volume back to the player's setting, even when no battle is left to leave.
    SetSoundEffectVolume(static_cast<int>(GetConfigData()->soundVolume));
}

SceneId CBattleWatch::Update() {
    INetworkSession* session = GetNetworkSession();
    IBattleSession* battle = GetBattleSession();
    // Cancel covers Esc too.
    if (!session || !battle || session->IsDisconnected() || IsMenuConfirmPressed() ||
        IsMenuCancelPressed()) {
        return kSceneTitle;
    }
    session->RequestReplayInputs();
    // A peer already back at selection ends the match here, even if released frames are still
    // unplayed.
    if (session->GetPeerScene() == kProtocolSceneSelect) return EndOfMatch(*session);
    return PlayReleasedFrames(*session, *battle);
}

SceneId CBattleWatch::PlayReleasedFrames(INetworkSession& session, IBattleSession& battle) {
    // With no frame released the scene just stays; when several are, they all run in this one
    // update.
    while (session.AdvanceFrame()) {
        const int32_t result = battle.UpdateMatch();
        if (result == kBattleToSelection || result == kBattleToTitle) return kSceneLoadingWatch;
        // The win quote is the players' own; the match is over here.
        if (battle.GetPhase() == kBattlePhaseWinQuote) return EndOfMatch(session);
    }
    return kSceneBattleWatch;
}

SceneId CBattleWatch::EndOfMatch(INetworkSession& session) {
    session.SaveReplayFromInputLog();
    return kSceneLoadingWatch;
}
