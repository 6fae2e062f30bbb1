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

#include "devtools/net/fault_line.h"
#include "platform/udp_socket.h"

// A stand-in for the network between nodes on 127.0.0.1, acting like an address
// translator: every node gets a public address on the relay, and nodes reach each other
// only through public addresses. A datagram sent to node B's public address from node A
// leaves the relay from A's public address towards B, so B sees A as A's public address.
// Senders the relay does not know yet (a node's second socket) get a public address on
// first use.
class FaultRelay {
  public:
    using Counts = FaultLine::Counts;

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
    Gateway* GatewayFor(uint16_t realPort);  // under mutex_
    void Receive(Gateway* gateway);

    FaultLine line_;
    std::mutex mutex_;
    std::map<uint16_t, std::unique_ptr<Gateway>> gateways_;  // by real port
    std::atomic<bool> running_ = true;
};
