/*
 * Exercises the UDP send queue on its own: packets go in through Enqueue and come out through the
 * callback of Drain, which DrainAt gathers into a vector. Times are plain numbers passed in by the
 * caller, so each test picks its own clock and none has to sleep. The cases cover the datagram's
 * layout, expiry by age, replacement through a handle the caller keeps, refusal by size, and a
 * drain whose clock reading is older than the packet's.
 */
#include "net/udp_send_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Sent {
    SocketAddress to;
    std::vector<uint8_t> datagram;
};

// Copies the bytes inside the callback, so the comparisons do not depend on how long the queue
// keeps the buffer that data points into.
std::vector<Sent> DrainAt(UdpSendQueue& queue, uint32_t now) {
    std::vector<Sent> sent;
    queue.Drain(now, [&](const SocketAddress& to, const uint8_t* data, size_t size) {
        sent.push_back({to, std::vector<uint8_t>(data, data + size)});
    });
    return sent;
}

const SocketAddress kPeer = {0x7F000001, 4000};
const uint8_t kFirst[] = {3, 1};
const uint8_t kSecond[] = {3, 2};

TEST(UdpSendQueue, DatagramIsTheTypeByteAndThePacket) {
    UdpSendQueue queue;
    // The arguments after the packet's size are its lifetime in milliseconds, the time it was
    // queued and an optional handle for replacement. Type 13 in front of {3, 1} makes the datagram
    // {13, 3, 1}.
    ASSERT_TRUE(queue.Enqueue(13, kPeer, kFirst, sizeof(kFirst), 80, 1000, nullptr));
    const std::vector<Sent> sent = DrainAt(queue, 1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, kPeer);
    EXPECT_EQ(sent[0].datagram, (std::vector<uint8_t>{13, 3, 1}));
    EXPECT_EQ(queue.Size(), 0u);
}

TEST(UdpSendQueue, ExpiredPacketsAreDroppedAndLifetimeZeroNeverExpires) {
    struct Case {
        uint32_t lifetime;
        uint32_t waited;
        bool sent;
    };
    // The lifetime is an exclusive bound: with 80 ms, a packet of age 79 is sent and one of age 80
    // is dropped.
    const Case cases[] = {{80, 0, true},     {80, 79, true},   {80, 80, false}, {80, 500, false},
                          {0, 100000, true}, {160, 159, true}, {32, 33, false}};
    for (const Case& test : cases) {
        UdpSendQueue queue;
        // Queued just before the clock wraps: the age is measured modulo 2^32.
        const uint32_t queued = 0xFFFFFFF0u;
        queue.Enqueue(14, kPeer, kFirst, sizeof(kFirst), test.lifetime, queued, nullptr);
        // For a wait of 80 the sum wraps to 0x40, and 0x40 - 0xFFFFFFF0 in 32 bits is 80 again.
        EXPECT_EQ(DrainAt(queue, queued + test.waited).size(), test.sent ? 1u : 0u)
            << test.lifetime << " ms lifetime after " << test.waited << " ms";
        // Holds for both outcomes: an expired packet leaves the queue too, it is not merely
        // skipped.
        EXPECT_EQ(queue.Size(), 0u);
    }
}

TEST(UdpSendQueue, NewerPacketOfAKindReplacesTheOneStillWaiting) {
    UdpSendQueue queue;
    uint32_t inputHandle = 0;
    uint32_t sceneHandle = 0;
    queue.Enqueue(13, kPeer, kFirst, sizeof(kFirst), 80, 0, &inputHandle);
    const uint8_t scene[] = {1, 3};
    queue.Enqueue(13, kPeer, scene, sizeof(scene), 80, 0, &sceneHandle);
    queue.Enqueue(13, kPeer, kFirst, sizeof(kFirst), 0, 0, nullptr);  // no kind: never replaced
    // inputHandle still names the first packet, so that one is taken out and {3, 2} joins at the
    // end: four calls leave three packets.
    queue.Enqueue(13, kPeer, kSecond, sizeof(kSecond), 80, 0, &inputHandle);
    EXPECT_EQ(queue.Size(), 3u);
    const std::vector<Sent> sent = DrainAt(queue, 10);
    ASSERT_EQ(sent.size(), 3u);
    // The scene packet and the kind-less packet keep their places; the newer input goes last.
    EXPECT_EQ(sent[0].datagram, (std::vector<uint8_t>{13, 1, 3}));
    EXPECT_EQ(sent[1].datagram, (std::vector<uint8_t>{13, 3, 1}));
    EXPECT_EQ(sent[2].datagram, (std::vector<uint8_t>{13, 3, 2}));
}

TEST(UdpSendQueue, APacketAlreadySentIsNotAffectedByItsReplacement) {
    UdpSendQueue queue;
    uint32_t handle = 0;
    queue.Enqueue(13, kPeer, kFirst, sizeof(kFirst), 80, 0, &handle);
    EXPECT_EQ(DrainAt(queue, 0).size(), 1u);
    // The stale handle names a freed buffer; the new packet reuses its slot and is sent.
    queue.Enqueue(13, kPeer, kSecond, sizeof(kSecond), 80, 0, &handle);
    queue.Enqueue(13, kPeer, kFirst, sizeof(kFirst), 80, 0, nullptr);
    const std::vector<Sent> sent = DrainAt(queue, 0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].datagram, (std::vector<uint8_t>{13, 3, 2}));
}

TEST(UdpSendQueue, EmptyAndOversizedPacketsAreRefused) {
    UdpSendQueue queue;
    // One byte over the limit, so that big.size() - 1 below is the largest packet accepted.
    std::vector<uint8_t> big(kUdpMaxGamePacketSize + 1, 0);
    uint32_t handle = 0;
    EXPECT_FALSE(queue.Enqueue(13, kPeer, big.data(), 0, 0, 0, &handle));
    EXPECT_FALSE(queue.Enqueue(13, kPeer, big.data(), big.size(), 0, 0, &handle));
    // A refusal leaves the handle as it was, so it never names a packet that was not queued.
    EXPECT_EQ(handle, 0u);
    EXPECT_TRUE(queue.Enqueue(13, kPeer, big.data(), big.size() - 1, 0, 0, &handle));
    const std::vector<Sent> sent = DrainAt(queue, 0);
    ASSERT_EQ(sent.size(), 1u);
    // The type byte fills the one byte between the largest packet and the largest datagram.
    EXPECT_EQ(sent[0].datagram.size(), kUdpMaxDatagramSize);
}

}  // namespace

namespace {

TEST(UdpSendQueue, PacketQueuedAfterTheDrainReadTheClockIsSent) {
    // The send thread reads the clock once, then drains; a packet queued a moment later
    // carries a later time than the drain's and must still go out.
    struct Case {
        uint32_t drainAt;
        uint32_t queuedAt;
    };
    // The packets are 1, 79 and, across the clock's wrap, 1 ms ahead of the drain. A bare unsigned
    // difference would turn 1000 - 1001 into 0xFFFFFFFF, far beyond the lifetime of 80.
    const Case cases[] = {{1000, 1001}, {1000, 1079}, {0xFFFFFFFFu, 0}};
    for (const Case& test : cases) {
        UdpSendQueue queue;
        queue.Enqueue(13, kPeer, kFirst, sizeof(kFirst), 80, test.queuedAt, nullptr);
        EXPECT_EQ(DrainAt(queue, test.drainAt).size(), 1u)
            << "queued at " << test.queuedAt << ", drained at " << test.drainAt;
    }
    // The drain's time comes first, the queueing time second; a packet from the future counts as
    // age 0.
    EXPECT_EQ(UdpSendQueue::Age(1000, 1001), 0u);
    EXPECT_EQ(UdpSendQueue::Age(1080, 1000), 80u);
}

}  // namespace
