#include "frontend/scenes/network_battle.h"

#include "battle/session/battle_session.h"
#include "engine/input/input_manager.h"
#include "engine/input/input_manager_cluster.h"
#include "frontend/connect/connect_texts.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/network_session.h"
#include "frontend/system/peer_scene_wait.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"

namespace {

// The joining player's link states while it joins its host again.
constexpr int32_t kLinkPunching = 2;
constexpr int32_t kLinkJoining = 3;

bool IsRejoining(INetworkSession& session) {
    const int32_t state = session.GetLinkState();
    return state == kLinkPunching || state == kLinkJoining;
}

}  // namespace

CBattleNetwork::CBattleNetwork(SceneId stay, SceneId selection)
    : stay_(stay), selection_(selection) {}

void CBattleNetwork::Enter(SceneId /*previous*/) {
    INetworkSession* session = GetNetworkSession();
    WaitForPeerScene(session, kProtocolSceneBattle);
    // The player plays through their profile's key map from here on.
    localInput_ = GetProfile(0)->binding.manager;
    if (session) session->SetCurrentLocalInput(localInput_);
}

SceneId CBattleNetwork::Update() {
    INetworkSession* session = GetNetworkSession();
    IBattleSession* battle = GetBattleSession();
    if (!session || !battle) return kSceneTitle;
    if (linkNoticeShown_ || session->IsDisconnected() || IsRejoining(*session)) {
        return UpdateLostLink(*session);
    }
    if (IsMenuOpen() || battle->GetPhase() == kBattlePhaseWinQuote) {
        return UpdateAfterMatch(*session, *battle);
    }
    if (localInput_) localInput_->Update();
    session->SendInput();
    // The other side has left the match: this one follows.
    if (session->GetPeerScene() == kProtocolSceneSelect) {
        session->MarkBattleEnd();
        return selection_;
    }
    while (session->AdvanceFrame()) {
        if (battle->UpdateMatch() == kBattleToSelection) {
            session->MarkBattleEnd();
            return selection_;
        }
    }
    session->CollectRecordedInputs();
    return stay_;
}

SceneId CBattleNetwork::UpdateLostLink(INetworkSession& session) {
    MessageWindow* window = GetMessageWindow();
    if (!linkFailed_ && session.IsDisconnected()) {
        // The host's side has no link of its own to make again: it leaves at once.
        if (!linkNoticeShown_) return kSceneTitle;
        linkFailed_ = true;
        window->ShowInfo(kTextConnectFailed);
        return stay_;
    }
    if (linkFailed_) {
        if (window->PollInfo() == MessageWindow::kNoAnswer) return stay_;
        linkNoticeShown_ = false;
        return kSceneTitle;
    }
    if (!IsRejoining(session)) {
        // The link is back: the battle goes on.
        window->Hide();
        linkNoticeShown_ = false;
        return stay_;
    }
    if (!linkNoticeShown_) window->ShowInfo(kTextReconnecting);
    linkNoticeShown_ = true;
    return stay_;
}

void CBattleNetwork::DrawOverlay() {
    if (linkNoticeShown_) GetMessageWindow()->Draw();
}

void CBattleNetwork::Leave(SceneId next) {
    if (linkNoticeShown_) GetMessageWindow()->Hide();
    linkNoticeShown_ = false;
    CBattle::Leave(next);
}

SceneId CBattleNetwork::UpdateAfterMatch(INetworkSession& session, IBattleSession& battle) {
    // The inputs of the match end here; what spectators are served stops with them.
    session.MarkBattleEnd();
    if (battle.UpdateMatch() != kBattleToSelection) return stay_;
    BeforeSelectionAfterMatch();
    return selection_;
}

CBattleSV::CBattleSV() : CBattleNetwork(kSceneBattleHost, kSceneSelectHost) {}

CBattleCL::CBattleCL() : CBattleNetwork(kSceneBattleClient, kSceneSelectClient) {}

void CBattleCL::BeforeSelectionAfterMatch() {
    // The confirm that closed the end menu must not count again on the selection.
    GetMenuInput()->ResetCounters();
}
