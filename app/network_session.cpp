#include "app/network_session.h"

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
