#pragma once

#include <atomic>
#include <cstdint>

#include "net/network_udp.h"
#include "net/packet/cdpp_input.h"
#include "net/packet/fixed_size_packets.h"

enum class SoakRole { kHost, kPlayer, kSpectator };

// Totals over every node of a soak run.
struct SoakCounts {
    std::atomic<uint64_t> sent = 0;       // game packets queued
    std::atomic<uint64_t> received = 0;   // game packets delivered to a sink
    std::atomic<uint64_t> malformed = 0;  // did not parse, or not what was sent
};

// One node of a soak run: a transport and the sink that speaks the game packets the way
// the protocol objects do. Every word, deck and run it sends follows from the frame or
// log index, so the receiver can tell a packet that arrived changed.
class SoakNode : public INetworkUDPEventProc {
  public:
    SoakNode(SoakRole role, SoakCounts* counts, bool spectatingAllowed = true);
    ~SoakNode() override;
    SoakNode(const SoakNode&) = delete;
    SoakNode& operator=(const SoakNode&) = delete;

    bool Open();
    // Joins the node at 127.0.0.1:port (a player asks to play, a spectator to watch).
    bool Join(uint16_t port);
    bool IsLinked();
    // One 16 ms frame of traffic.
    void Tick();
    uint64_t Received() const { return received_; }
    CNetworkUDP& Transport() { return transport_; }

    void OnJoinAccepted(uint32_t code, const uint8_t* reply, uint16_t replyLength) override;
    void OnServerData(const uint8_t* packet, uint32_t length) override;
    void OnPeerData(int peer, const uint8_t* packet, uint32_t length) override;
    int OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload, uint16_t payloadLength,
                      const uint8_t** reply, uint16_t* replyLength) override;

  private:
    // Handles one packet from the host (peer -1) or a joined peer.
    void OnPacket(int peer, const uint8_t* packet, uint32_t length);
    void Send(int peer, const IPacket& packet, uint32_t lifetimeMs, uint32_t* handle);
    void AnswerReplayRequest(int peer, const CDPP_REQ_REPLAY& request);
    void Malformed() { ++counts_->malformed; }

    SoakRole role_;
    SoakCounts* counts_;
    bool spectatingAllowed_;
    CNetworkUDP transport_;
    std::atomic<uint64_t> received_ = 0;
    uint32_t frame_ = 0;
    CDPP_INPUT input_;  // its handle makes each input packet replace the last
    CDPP_SCENE scene_;
    std::atomic<uint32_t> nextWanted_ = 0;  // spectator: the first log index still missing
    uint8_t reply_[68] = {};
};

// The words and settings every node agrees on.
uint16_t SoakInputWord(SoakRole sender, uint32_t frame);
uint16_t SoakLogWord(uint32_t index);
JoinIdentifier SoakIdentifier();
