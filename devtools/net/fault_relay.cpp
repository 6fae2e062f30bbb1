/*
 * Forwards loopback datagrams between nodes through one socket and one receiver thread per node,
 * with a shared fault line in between. Register or a node's first datagram creates its gateway,
 * Receive finds the sender's gateway and queues the send, and the fault line's thread performs it.
 * Gateways stay in the table until the relay is destroyed, so the raw pointers held by threads and
 * queued sends stay valid.
 */
#include "devtools/net/fault_relay.h"

namespace {

constexpr size_t kLargestDatagram = 2048;

}  // namespace

FaultRelay::FaultRelay(const FaultSettings& settings) : line_(settings) {}

FaultRelay::~FaultRelay() {
    Stop();
}

uint16_t FaultRelay::Register(uint16_t realPort) {
    std::lock_guard<std::mutex> guard(mutex_);
    Gateway* gateway = GatewayFor(realPort);
    return gateway ? gateway->socket.LocalPort() : 0;
}

FaultRelay::Gateway* FaultRelay::GatewayFor(uint16_t realPort) {
    auto found = gateways_.find(realPort);
    if (found != gateways_.end()) return found->second.get();
    if (!running_) return nullptr;
    auto gateway = std::make_unique<Gateway>();
    gateway->realPort = realPort;
    if (!gateway->socket.Open(platform::kIpv4Loopback, 0)) return nullptr;
    Gateway* raw = gateway.get();
    raw->receiver = std::thread([this, raw] { Receive(raw); });
    gateways_.emplace(realPort, std::move(gateway));
    return raw;
}

void FaultRelay::Stop() {
    // Cleared before taking the lock: GatewayFor checks it under that lock, so a gateway still
    // being added is in the table before the loop interrupts them.
    if (!running_.exchange(false)) return;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        for (auto& entry : gateways_) entry.second->socket.Interrupt();
    }
    // Nothing is delivered through a gateway once the line has stopped.
    line_.Stop();
    // No gateway is added once running is clear, so the table is stable here.
    for (auto& entry : gateways_) {
        if (entry.second->receiver.joinable()) entry.second->receiver.join();
        entry.second->socket.Close();
    }
}

FaultRelay::Counts FaultRelay::GetCounts() {
    return line_.GetCounts();
}

void FaultRelay::Receive(Gateway* gateway) {
    uint8_t buffer[kLargestDatagram];
    while (running_) {
        platform::Ipv4Endpoint from;
        const int size = gateway->socket.Receive(buffer, sizeof(buffer), &from);
        if (size < 0) break;
        if (size == 0 || from.address != platform::kIpv4Loopback) continue;
        Gateway* sender = nullptr;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            // A datagram from port 5000 to the gateway of 6000 leaves by the gateway of 5000
            // towards 6000.
            sender = GatewayFor(from.port);
        }
        if (!sender) continue;
        const uint16_t toPort = gateway->realPort;
        // Copies the bytes, as the buffer may be reused before a delayed send runs.
        line_.Submit([sender, toPort, datagram = std::vector<uint8_t>(buffer, buffer + size)] {
            sender->socket.SendTo(datagram.data(), datagram.size(),
                                  {platform::kIpv4Loopback, toPort});
        });
    }
}
