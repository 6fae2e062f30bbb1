#include "devtools/net/fault_relay.h"

namespace {

constexpr size_t kLargestDatagram = 2048;

}  // namespace

FaultRelay::FaultRelay(const FaultSettings& settings)
    : settings_(settings), random_(settings.seed) {
    deliverer_ = std::thread([this] { Deliver(); });
}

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
    if (!running_.exchange(false)) return;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        for (auto& entry : gateways_) entry.second->socket.Interrupt();
    }
    changed_.notify_all();
    if (deliverer_.joinable()) deliverer_.join();
    // No gateway is added once running is clear, so the table is stable here.
    for (auto& entry : gateways_) {
        if (entry.second->receiver.joinable()) entry.second->receiver.join();
        entry.second->socket.Close();
    }
}

FaultRelay::Counts FaultRelay::GetCounts() {
    std::lock_guard<std::mutex> guard(mutex_);
    return counts_;
}

void FaultRelay::Receive(Gateway* gateway) {
    uint8_t buffer[kLargestDatagram];
    while (running_) {
        platform::Ipv4Endpoint from;
        const int size = gateway->socket.Receive(buffer, sizeof(buffer), &from);
        if (size < 0) break;
        if (size == 0 || from.address != platform::kIpv4Loopback) continue;
        std::lock_guard<std::mutex> guard(mutex_);
        Gateway* sender = GatewayFor(from.port);
        if (!sender) continue;
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        if (chance(random_) < settings_.loss) {
            ++counts_.dropped;
            continue;
        }
        int copies = 1;
        if (chance(random_) < settings_.duplicate) {
            copies = 2;
            ++counts_.duplicated;
        }
        for (int copy = 0; copy < copies; ++copy) {
            uint32_t delay = settings_.delayMs;
            if (chance(random_) < settings_.reorder) {
                // Held back long enough for datagrams sent after it to arrive first.
                delay += 1 + random_() % (settings_.delayMs + 20);
                ++counts_.delayed;
            }
            Pending pending;
            pending.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay);
            pending.order = order_++;
            pending.from = sender;
            pending.toPort = gateway->realPort;
            pending.datagram.assign(buffer, buffer + size);
            pending_.push(std::move(pending));
        }
        changed_.notify_all();
    }
}

void FaultRelay::Deliver() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (running_) {
        if (pending_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto due = pending_.top().due;
        if (std::chrono::steady_clock::now() < due) {
            changed_.wait_until(lock, due);
            continue;
        }
        Pending next = pending_.top();
        pending_.pop();
        ++counts_.forwarded;
        next.from->socket.SendTo(next.datagram.data(), next.datagram.size(),
                                 {platform::kIpv4Loopback, next.toPort});
    }
}
