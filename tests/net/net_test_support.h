#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "net/join_identifier.h"
#include "net/network_udp.h"
#include "net/socket_address.h"
#include "platform/udp_socket.h"

// How long a test waits for what must happen before it calls it a hang: a bound, never a
// pace, so a loaded machine cannot turn a pass into a failure.
constexpr int kHangSeconds = 60;
// How long a test listens for what must not happen once everything that must has.
constexpr int kQuietMs = 100;

// Polls until the condition holds or kHangSeconds have passed; returns the last result.
bool WaitUntil(const std::function<bool()>& condition);

JoinIdentifier TestIdentifier(uint8_t seed);
SocketAddress Loopback(uint16_t port);

// A bare socket on 127.0.0.1 that plays a remote node by hand.
class RawNode {
  public:
    RawNode();
    SocketAddress Address() const { return Loopback(socket_.LocalPort()); }
    void Send(const std::vector<uint8_t>& datagram, const SocketAddress& to);
    void Send(const uint8_t* data, size_t size, const SocketAddress& to);
    // The next datagram of the type (others are skipped), empty when none arrives within
    // the time-out.
    std::vector<uint8_t> Receive(uint8_t type, int timeoutMs = kHangSeconds * 1000,
                                 SocketAddress* from = nullptr);
    // Any datagram, empty after the time-out.
    std::vector<uint8_t> ReceiveAny(int timeoutMs, SocketAddress* from = nullptr);
    // Sends the node a probe that names it as its own target, which it answers "reachable"
    // in any state, and waits for that answer: the node handles one sender's datagrams in
    // order, so by then it has handled all that this one sent before, and whatever it did
    // not do with them it never will. What arrived before the answer goes to `before`.
    // False when no answer came (a hang).
    bool Flush(const SocketAddress& node, std::vector<std::vector<uint8_t>>* before = nullptr);
    // Datagrams of the type (any for kAnyDatagram) received: waits for the expected ones
    // however slowly they come, then counts those that follow within kQuietMs. A count
    // below the expected one takes a hang; one above it shows however late they came.
    static constexpr uint8_t kAnyDatagram = 0;
    int Count(int expected, uint8_t type = kAnyDatagram);

  private:
    platform::UdpSocket socket_;
};

// An event sink that records every call and decides joins as told.
class RecordingSink : public INetworkUDPEventProc {
  public:
    struct Data {
        int peer;  // -1: from the host
        std::vector<uint8_t> bytes;
    };

    void OnJoinAccepted(uint32_t code, const uint8_t* reply, uint16_t replyLength) override;
    void OnJoinRejected(uint32_t code) override;
    void OnServerData(const uint8_t* packet, uint32_t length) override;
    void OnPeerData(int peer, const uint8_t* packet, uint32_t length) override;
    int OnJoinRequest(int slot, uint32_t* code, const uint8_t* payload, uint16_t payloadLength,
                      const uint8_t** reply, uint16_t* replyLength) override;
    void OnPeerDropped(int peer) override;

    // What OnJoinRequest answers from now on.
    void Decide(int decision, uint32_t code, std::vector<uint8_t> reply = {});
    // Run inside OnPeerDropped (on the dropping thread).
    std::function<void(int)> onDropped;

    std::mutex mutex;
    int decision = 0;
    uint32_t code = 0;
    std::vector<uint8_t> reply;
    std::vector<uint32_t> accepted;
    std::vector<std::vector<uint8_t>> acceptedReplies;
    std::vector<uint32_t> rejected;
    std::vector<Data> data;
    std::vector<int> offeredSlots;
    std::vector<std::vector<uint8_t>> joinPayloads;
    std::vector<int> dropped;

    template <typename T>
    size_t Size(const std::vector<T>& list) {
        std::lock_guard<std::mutex> guard(mutex);
        return list.size();
    }
};
