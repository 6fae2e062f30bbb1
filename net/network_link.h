#pragma once

#include <cstdint>

#include "net/network_udp_event_proc.h"

// The state of this node's link to a host. A host, which has no link, stays idle.
enum UdpLinkState : int32_t {
    kUdpLinkConnected = 0,
    kUdpLinkIdle = 1,
    kUdpLinkPunching = 2,
    kUdpLinkJoining = 3,
    kUdpLinkFailed = 6,
    kUdpLinkRejected = 9,
};

// What the protocol objects need of their transport: queueing game packets, the link
// state, the peer slots and the event sink. The UDP transport is the real one; tests join
// two protocol objects through an in-memory link.
class INetworkLink {
  public:
    virtual ~INetworkLink() = default;
    virtual void SetEventProc(INetworkUDPEventProc* sink) = 0;
    virtual void SetMaxPeers(uint32_t maxPeers) = 0;
    virtual void SendToHost(const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                            uint32_t* handle) = 0;
    virtual void SendToPeer(int peer, const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                            uint32_t* handle) = 0;
    virtual UdpLinkState GetState() const = 0;
    virtual bool IsPeerLost(int peer) = 0;
    virtual void DisconnectPeer(int peer) = 0;
};
