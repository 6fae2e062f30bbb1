/*
 * Joins a UDP transport and a host or client protocol object into one network session. Opening,
 * closing and the link state are handled here on the transport, while the other session calls
 * reach the protocol object through the base class.
 */
#include "app/network_session.h"

#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_udp.h"

// The base class starts with null because the protocol object needs the transport, a member built
// only after the base. Rebind must supply the real pointer before any session call, since the base
// dereferences it unchecked.
NetworkSession::NetworkSession(bool host)
    : ProtocolSession(nullptr), transport_(std::make_unique<CNetworkUDP>()) {
    if (host) {
        protocol_ = std::make_unique<CNetworkServer>(transport_.get());
    } else {
        protocol_ = std::make_unique<CNetworkClient>(transport_.get());
    }
    Rebind(protocol_.get());
}

NetworkSession::~NetworkSession() {
    // Has to come before the reset below: closing releases the name sprites through the protocol
    // object.
    Close();
    // The protocol object detaches itself from the transport before the transport goes.
    protocol_.reset();
}

void NetworkSession::Close() {
    transport_->Close();
    ProtocolSession::Close();
}

void InstallNetworkSessionFactory(bool install) {
    if (!install) return SetNetworkSessionFactory(nullptr);
    SetNetworkSessionFactory(
        [](bool host) -> INetworkSession* { return new NetworkSession(host); });
}

bool NetworkSession::OpenHost(uint16_t port, const Identifier& primary, const Identifier* secondary,
                              const std::string& name, bool spectatingAllowed) {
    protocol_->SetOwnName(name.c_str(), spectatingAllowed);
    // A failed open returns at once, before the secondary identifier or the peer limit is set.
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
    // The payload is a local buffer, valid only until this call returns.
    return transport_->Connect(host.c_str(), port, payload.data(),
                               static_cast<uint16_t>(payload.size()));
}

int32_t NetworkSession::GetLinkState() {
    return transport_->GetState();
}
