#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "net/network_link.h"

// One end of an in-memory link: packets wait here until the test moves them, and a
// packet queued with a handle replaces the one of that handle still waiting, as the
// transport's send queue does.
class MemoryLink : public INetworkLink {
  public:
    struct Datagram {
        int peer;  // -1: to the host
        std::vector<uint8_t> bytes;
        uint32_t lifetime;
        uint32_t handle;
    };

    void SetEventProc(INetworkUDPEventProc* sink) override { sink_ = sink; }
    void SetMaxPeers(uint32_t peers) override { maxPeers = peers; }
    void SendToHost(const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                    uint32_t* handle) override;
    void SendToPeer(int peer, const uint8_t* packet, uint32_t length, uint32_t lifetimeMs,
                    uint32_t* handle) override;
    UdpLinkState GetState() const override { return state; }
    bool IsPeerLost(int peer) override { return lostPeers.count(peer) != 0; }
    void DisconnectPeer(int peer) override { disconnected.push_back(peer); }

    INetworkUDPEventProc* Sink() const { return sink_; }
    // Takes everything waiting.
    std::vector<Datagram> Take();
    // The packets of one type waiting (not taken).
    std::vector<Datagram> Waiting(uint8_t type) const;

    UdpLinkState state = kUdpLinkConnected;
    uint32_t maxPeers = 1;
    std::set<int> lostPeers;
    std::vector<int> disconnected;
    std::deque<Datagram> queue;

  private:
    void Queue(int peer, const uint8_t* packet, uint32_t length, uint32_t lifetime,
               uint32_t* handle);

    INetworkUDPEventProc* sink_ = nullptr;
    uint32_t nextHandle_ = 1;
};

// Carries the packets of a host's link to its client and back; the filter may drop one.
class MemoryLinkPair {
  public:
    MemoryLinkPair(MemoryLink* host, MemoryLink* client) : host_(host), client_(client) {}
    // Delivers everything waiting on both ends (once); returns the packets moved.
    int Pump(const std::function<bool(const MemoryLink::Datagram&)>& keep = nullptr);

  private:
    MemoryLink* host_;
    MemoryLink* client_;
};
