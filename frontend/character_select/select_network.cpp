/*
 * Runs the character select in step with a peer over a netplay session. Each update checks for
 * reasons to leave, sends the local input and steps the shared selection once for every input pair
 * the session releases. When the selection completes, the settings are offered and input is no
 * longer sent; later updates only exchange information until the merged settings arrive and the
 * next scene is returned.
 */
#include "frontend/character_select/select_network.h"

#include "engine/input/direct_input.h"
#include "engine/input/input_manager.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "frontend/system/peer_scene_wait.h"
#include "frontend/system/session_player_data.h"
#include "frontend/system/system_input.h"
#include "platform/key_codes.h"

namespace {

// Shift with digit n (1 to 9) asks for the input delay n - 1.
constexpr int kDelayDigits = 9;

}  // namespace

CSelectNetwork::CSelectNetwork(SceneId stay, SceneId next) : stay_(stay), next_(next) {
    if (INetworkSession* session = GetNetworkSession()) GiveSessionPlayerData(*session);
}

void CSelectNetwork::Enter(SceneId previous) {
    INetworkSession* session = GetNetworkSession();
    if (WaitForPeerScene(session, kProtocolSceneSelect)) session->RestoreLocalInput();
    CSelect::Enter(previous);
    settingsSent_ = 0;
}

SceneId CSelectNetwork::Update() {
    INetworkSession* session = GetNetworkSession();
    if (!session || session->IsDisconnected() || MustLeave() ||
        IsKeyJustPressed(platform::kKeyEscape, false, false, false)) {
        return kSceneTitle;
    }
    ReadLocalKeys(*session);
    // Once the settings are offered no further pair is stepped, so the selection stays as it was
    // offered.
    if (!settingsSent_) {
        session->SendInput();
        // False covers two cases, a selection still running and one that asked for the title;
        // leaving_ tells them apart.
        if (!StepOnReleasedPairs(*session)) return leaving_ ? kSceneTitle : stay_;
    }
    if (session->FinishInputPhase()) {
        session->SendReqInfo();
        if (session->TakeMatchSettings(match_)) return next_;
    }
    return stay_;
}

bool CSelectNetwork::StepOnReleasedPairs(INetworkSession& session) {
    while (session.AdvanceFrame()) {
        // Inputs are refreshed once per released pair and ahead of Animate, which reads them for
        // that same step.
        for (const Player& player : players_) {
            if (player.input) player.input->Update();
        }
        const SceneId result = Animate();
        // Both sides step on the same pairs, so both leave together.
        if (result == kSceneTitle) {
            leaving_ = true;
            return false;
        }
        if (result == kSceneLoading) {
            session.SetMatchSettings(*match_);
            settingsSent_ = 1;
            return true;
        }
    }
    return false;
}

CSelectSV::CSelectSV() : CSelectNetwork(kSceneSelectHost, kSceneLoadingHost) {}

CSelectCL::CSelectCL() : CSelectNetwork(kSceneSelectClient, kSceneLoadingClient) {}

bool CSelectCL::MustLeave() const {
    return GetGameMode() != kGameModeNetworkClient;
}

void CSelectCL::ReadLocalKeys(INetworkSession& session) {
    const CDirectInput& keys = GetDirectInput();
    if (!keys.IsKeyDown(platform::kKeyLeftShift) && !keys.IsKeyDown(platform::kKeyRightShift)) {
        return;
    }
    for (int digit = 0; digit < kDelayDigits; ++digit) {
        // This tests held keys, so the call repeats on each update. With several digits held, the
        // highest is passed last.
        if (keys.IsKeyDown(platform::kKey1 + digit)) session.UpdateDelay(digit);
    }
}
