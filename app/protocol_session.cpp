/*
 * Passes the front end's session calls on to one protocol object, held as a raw pointer that this
 * class neither owns nor checks for null. Most methods are plain forwards that return the protocol
 * object's answer unchanged. A subclass that starts with a null pointer must call Rebind before
 * the first session call.
 */
#include "app/protocol_session.h"

#include "battle/replay/replay_recorder.h"
#include "net/network_base.h"
#include "net/network_client.h"

void ProtocolSession::BindLocalPlayer(CInputManager* manager, InputBinding* profileBinding) {
    base_->Setup(manager, profileBinding);
    // The battle records into the program's recorder; the input log served to spectators
    // is read from it.
    base_->SetRecorder(GetReplayRecorder());
}

void ProtocolSession::SetCurrentLocalInput(CInputManager* manager) {
    // Replaces only the source of local input; the bindings made by BindLocalPlayer are not
    // touched here. RestoreLocalInput switches back.
    base_->SetLocalInputSource(manager);
}

CInputManagerEx* ProtocolSession::GetPlayerInput(int player) {
    // The mask keeps the index at 0 or 1 whatever is passed: 2 becomes 0 and 3 becomes 1. The
    // other per-player getters do the same.
    return base_->GetPlayerInput(player & 1);
}

InputBinding* ProtocolSession::GetPlayerBinding(int player) {
    return base_->GetPlayerBinding(player & 1);
}

int32_t ProtocolSession::GetDelay() const {
    return base_->GetDelay();
}

std::string ProtocolSession::GetPlayerName(int player) const {
    return base_->GetPlayerName(player & 1);
}

CSprite* ProtocolSession::GetPlayerNameSprite(int player) {
    return base_->GetNameSprite(player & 1);
}

void ProtocolSession::Close() {
    // Needs a living protocol object, so an owner must close the session before destroying that
    // object.
    base_->ReleaseNameSprites();
}

uint32_t ProtocolSession::GetJoinCode() {
    return base_->GetCode();
}

bool ProtocolSession::IsPeerJoined() {
    return base_->IsPeerJoined();
}

bool ProtocolSession::SyncScene(uint8_t scene) {
    return base_->SyncScene(scene);
}

bool ProtocolSession::IsDisconnected() {
    return base_->IsDisconnected();
}

void ProtocolSession::SendInput() {
    base_->SendInput();
}

bool ProtocolSession::AdvanceFrame() {
    return base_->AdvanceFrame();
}

void ProtocolSession::SetMatchSettings(const MatchSettings& settings) {
    base_->SetMatchSettings(settings);
}

bool ProtocolSession::FinishInputPhase() {
    return base_->FinishInputPhase();
}

void ProtocolSession::SendReqInfo() {
    base_->SendReqInfo();
}

bool ProtocolSession::TakeMatchSettings(MatchSettings* out) {
    return base_->TakeMatchSettings(out);
}

void ProtocolSession::UpdateDelay(int delay) {
    base_->UpdateDelay(delay);
}

void ProtocolSession::SetPeerScene(uint8_t scene) {
    base_->SetPeerScene(scene);
}

void ProtocolSession::RestoreLocalInput() {
    // Puts the protocol object's own local device back as the input source, undoing
    // SetCurrentLocalInput without the caller having to remember the earlier manager.
    base_->SetLocalInputSource(base_->GetLocalDevice());
}

// The cast yields null for a protocol object that is not a client, and the call then does nothing
// and reports nothing.
void ProtocolSession::RequestReplayInputs() {
    // Only the joining side watches; the host has nothing to ask for.
    if (auto* client = dynamic_cast<CNetworkClient*>(base_)) client->RequestReplayInputs();
}

uint8_t ProtocolSession::GetPeerScene() {
    return base_->GetPeerScene();
}

void ProtocolSession::CollectRecordedInputs() {
    base_->CollectRecordedInputs();
}

void ProtocolSession::MarkBattleEnd() {
    base_->SetTotalIfUnset();
}

bool ProtocolSession::SaveReplayFromInputLog() {
    return base_->SaveReplayFromInputLog();
}

void ProtocolSession::SetReplaySaving(int setting) {
    base_->SetReplaySaving(setting);
}

void ProtocolSession::SetDeckSource(DeckSource source) {
    // The source arrives by value and is moved on, which spares a second copy.
    base_->SetDeckSource(std::move(source));
}
