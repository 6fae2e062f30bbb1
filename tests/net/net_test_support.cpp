/*
 * Lets tests play a remote node over a loopback socket and record what a link reports to its event
 * sink. Waits poll or block against a deadline and return early once satisfied. RawNode's typed
 * reads, Flush and Count all build on ReceiveAny, where an empty vector means nothing came.
 * RecordingSink guards its records and scripted join answer with one mutex, so callbacks and the
 * test may run on different threads.
 */
#include "net_test_support.h"

#include <thread>

#include "net/udp_message.h"

bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
    while (!condition()) {
        // One last check, so a condition that came true during the final sleep still passes.
        if (std::chrono::steady_clock::now() > deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

JoinIdentifier TestIdentifier(uint8_t seed) {
    JoinIdentifier identifier{};
    // The bytes count up from the seed and wrap from 255 to 0.
    for (size_t i = 0; i < identifier.size(); ++i) identifier[i] = static_cast<uint8_t>(seed + i);
    return identifier;
}

SocketAddress Loopback(uint16_t port) {
    return {platform::kIpv4Loopback, port};
}

RawNode::RawNode() {
    // Port 0 lets the system choose a free port, which Address() reads back.
    socket_.Open(platform::kIpv4Loopback, 0);
}

void RawNode::Send(const std::vector<uint8_t>& datagram, const SocketAddress& to) {
    Send(datagram.data(), datagram.size(), to);
}

void RawNode::Send(const uint8_t* data, size_t size, const SocketAddress& to) {
    socket_.SendTo(data, size, to);
}

std::vector<uint8_t> RawNode::ReceiveAny(int timeoutMs, SocketAddress* from) {
    uint8_t buffer[2048];
    const int received = socket_.Receive(buffer, sizeof(buffer), from, timeoutMs);
    // A time-out, an error and a zero-length datagram all come back as empty.
    if (received <= 0) return {};
    return std::vector<uint8_t>(buffer, buffer + received);
}

std::vector<uint8_t> RawNode::Receive(uint8_t type, int timeoutMs, SocketAddress* from) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Recomputed on each pass, so skipped datagrams cannot extend the wait. Less than a
        // millisecond left truncates to 0 and ends it.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return {};
        std::vector<uint8_t> datagram = ReceiveAny(static_cast<int>(left), from);
        if (datagram.empty()) return {};
        if (datagram[0] == type) return datagram;
    }
}

bool RawNode::Flush(const SocketAddress& node, std::vector<std::vector<uint8_t>>* before) {
    uint8_t probe[kUdpPunchProbeSize];
    Send(probe, WritePunchProbe(probe, {node, node, 0}), node);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return false;
        std::vector<uint8_t> datagram = ReceiveAny(static_cast<int>(left));
        if (datagram.empty()) return false;
        // Size and type must both match; anything else counts as earlier traffic, and is dropped
        // when `before` is null.
        if (datagram.size() == kUdpSignalSize && datagram[0] == kUdpReachable) return true;
        if (before) before->push_back(std::move(datagram));
    }
}

// With 3 expected and 5 sent, the first loop takes 3 and the second the other 2, giving 5. Each
// matching datagram restarts the wait.
int RawNode::Count(int expected, uint8_t type) {
    int count = 0;
    const auto next = [&](int timeoutMs) {
        return type == kAnyDatagram ? ReceiveAny(timeoutMs) : Receive(type, timeoutMs);
    };
    while (count < expected && !next(kHangSeconds * 1000).empty()) ++count;
    while (!next(kQuietMs).empty()) ++count;
    return count;
}

void RecordingSink::Decide(int newDecision, uint32_t newCode, std::vector<uint8_t> newReply) {
    std::lock_guard<std::mutex> guard(mutex);
    decision = newDecision;
    code = newCode;
    reply = std::move(newReply);
}

void RecordingSink::OnJoinAccepted(uint32_t acceptCode, const uint8_t* replyBytes,
                                   uint16_t replyLength) {
    std::lock_guard<std::mutex> guard(mutex);
    accepted.push_back(acceptCode);
    // Copies the bytes, so the record does not depend on the caller's buffer.
    acceptedReplies.emplace_back(replyBytes, replyBytes + replyLength);
}

void RecordingSink::OnJoinRejected(uint32_t rejectCode) {
    std::lock_guard<std::mutex> guard(mutex);
    rejected.push_back(rejectCode);
}

void RecordingSink::OnServerData(const uint8_t* packet, uint32_t length) {
    std::lock_guard<std::mutex> guard(mutex);
    data.push_back({-1, std::vector<uint8_t>(packet, packet + length)});
}

void RecordingSink::OnPeerData(int peer, const uint8_t* packet, uint32_t length) {
    std::lock_guard<std::mutex> guard(mutex);
    data.push_back({peer, std::vector<uint8_t>(packet, packet + length)});
}

int RecordingSink::OnJoinRequest(int slot, uint32_t* outCode, const uint8_t* payload,
                                 uint16_t payloadLength, const uint8_t** outReply,
                                 uint16_t* replyLength) {
    // The reply handed out points into the member, so it holds only until the next Decide replaces
    // it.
    std::lock_guard<std::mutex> guard(mutex);
    offeredSlots.push_back(slot);
    joinPayloads.emplace_back(payload, payload + payloadLength);
    *outCode = code;
    *outReply = reply.empty() ? nullptr : reply.data();
    *replyLength = static_cast<uint16_t>(reply.size());
    return decision;
}

void RecordingSink::OnPeerDropped(int peer) {
    // Runs before the lock is taken, because the mutex is not recursive: the callback may call
    // Size or Decide. The peer is not yet in `dropped` then.
    if (onDropped) onDropped(peer);
    std::lock_guard<std::mutex> guard(mutex);
    dropped.push_back(peer);
}
