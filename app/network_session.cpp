#include "app/network_session.h"

#include "battle/replay/replay_recorder.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_udp.h"

NetworkSession::NetworkSession(bool host) : transport_(std::make_unique<CNetworkUDP>()) {
    if (host) {
        protocol_ = std::make_unique<CNetworkServer>(transport_.get());
    } else {
        protocol_ = std::make_unique<CNetworkClient>(transport_.get());
    }
}

NetworkSession::~NetworkSession() {
    Close();
    // The protocol object detaches itself from the transport before the transport goes.
    protocol_.reset();
}

void NetworkSession::BindLocalPlayer(CInputManager* manager, InputBinding* profileBinding) {
    protocol_->Setup(manager, profileBinding);
    // The battle records into the program's recorder; the input log served to spectators
    // is read from it.
    protocol_->SetRecorder(GetReplayRecorder());
}

void NetworkSession::SetCurrentLocalInput(CInputManager* manager) {
    protocol_->SetLocalInputSource(manager);
}

CInputManagerEx* NetworkSession::GetPlayerInput(int player) {
    return protocol_->GetPlayerInput(player & 1);
}

InputBinding* NetworkSession::GetPlayerBinding(int player) {
    return protocol_->GetPlayerBinding(player & 1);
}

int32_t NetworkSession::GetDelay() const {
    return protocol_->GetDelay();
}

std::string NetworkSession::GetPlayerName(int player) const {
    return protocol_->GetPlayerName(player & 1);
}

CSprite* NetworkSession::GetPlayerNameSprite(int player) {
    return protocol_->GetNameSprite(player & 1);
}

void NetworkSession::Close() {
    transport_->Close();
    protocol_->ReleaseNameSprites();
}

void InstallNetworkSessionFactory(bool install) {
    if (!install) return SetNetworkSessionFactory(nullptr);
    SetNetworkSessionFactory(
        [](bool host) -> INetworkSession* { return new NetworkSession(host); });
}

bool NetworkSession::OpenHost(uint16_t port, const Identifier& primary, const Identifier* secondary,
                              const std::string& name, bool spectatingAllowed) {
    protocol_->SetOwnName(name.c_str(), spectatingAllowed);
    if (!transport_->Open(primary, port)) return false;
    if (secondary) transport_->SetSecondaryIdentifier(*secondary);
    transport_->SetMaxPeers(1);
    return true;
}

bool NetworkSession::OpenJoin(uint16_t localPort, const Identifier& primary,
                              const Identifier* secondary, const std::string& host, uint16_t port,
                              bool play, const std::string& name) {
    if (!transport_->Open(primary, localPort)) return false;
    if (secondary) transport_->SetSecondaryIdentifier(*secondary);
    transport_->SetMaxPeers(1);
    const auto payload = MakeJoinPayload(play, name.c_str());
    return transport_->Connect(host.c_str(), port, payload.data(),
                               static_cast<uint16_t>(payload.size()));
}

int32_t NetworkSession::GetLinkState() {
    return transport_->GetState();
}

uint32_t NetworkSession::GetJoinCode() {
    return protocol_->GetCode();
}

bool NetworkSession::IsPeerJoined() {
    return protocol_->IsPeerJoined();
}
