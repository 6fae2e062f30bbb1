#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <random>
#include <thread>
#include <vector>

#include "platform/udp_socket.h"

// How the relay mistreats the datagrams it forwards.
struct FaultSettings {
    double loss = 0;       // probability a datagram is dropped
    double duplicate = 0;  // probability it is delivered twice
    double reorder = 0;    // probability it is held back so later datagrams overtake it
    uint32_t delayMs = 0;  // added to every datagram
    uint32_t seed = 1;
};

// A stand-in for the network between nodes on 127.0.0.1, acting like an address
// translator: every node gets a public address on the relay, and nodes reach each other
// only through public addresses. A datagram sent to node B's public address from node A
// leaves the relay from A's public address towards B, so B sees A as A's public address.
// Senders the relay does not know yet (a node's second socket) get a public address on
// first use.
class FaultRelay {
  public:
    struct Counts {
        uint64_t forwarded = 0;
        uint64_t dropped = 0;
        uint64_t duplicated = 0;
        uint64_t delayed = 0;
    };

    explicit FaultRelay(const FaultSettings& settings);
    ~FaultRelay();
    FaultRelay(const FaultRelay&) = delete;
    FaultRelay& operator=(const FaultRelay&) = delete;

    // The public port of the node bound to `realPort` on 127.0.0.1 (0 when no socket
    // could be opened).
    uint16_t Register(uint16_t realPort);
    void Stop();
    Counts GetCounts();

  private:
    struct Gateway {
        uint16_t realPort = 0;  // the node this public socket stands for
        platform::UdpSocket socket;
        std::thread receiver;
    };
    struct Pending {
        std::chrono::steady_clock::time_point due;
        uint64_t order = 0;
        Gateway* from = nullptr;
        uint16_t toPort = 0;
        std::vector<uint8_t> datagram;
        bool operator>(const Pending& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    Gateway* GatewayFor(uint16_t realPort);  // under mutex_
    void Receive(Gateway* gateway);
    void Deliver();

    FaultSettings settings_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<uint16_t, std::unique_ptr<Gateway>> gateways_;  // by real port
    std::priority_queue<Pending, std::vector<Pending>, std::greater<Pending>> pending_;
    std::mt19937 random_;
    uint64_t order_ = 0;
    Counts counts_;
    std::atomic<bool> running_ = true;
    std::thread deliverer_;
};
