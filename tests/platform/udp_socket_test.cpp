/*
 * Runs real UDP sockets on the loopback address and checks sending, interrupting, a failed bind
 * and address parsing. Receive answers with the byte count, with 0 when the time-out passes and
 * with -1 once interrupted, and the tests tell these three apart.
 */
#include "platform/udp_socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(UdpSocket, DatagramsTravelOnLoopbackWithTheSendersAddress) {
    platform::UdpSocket a;
    platform::UdpSocket b;
    // Port 0 lets the system pick a free port, so parallel runs do not collide; the real number is
    // then read from LocalPort.
    ASSERT_TRUE(a.Open(platform::kIpv4Loopback, 0));
    ASSERT_TRUE(b.Open(platform::kIpv4Loopback, 0));
    ASSERT_NE(a.LocalPort(), 0);
    const uint8_t sent[] = {1, 2, 3};
    ASSERT_TRUE(a.SendTo(sent, sizeof(sent), {platform::kIpv4Loopback, b.LocalPort()}));
    uint8_t received[8] = {};
    platform::Ipv4Endpoint from;
    ASSERT_EQ(b.Receive(received, sizeof(received), &from, 2000), 3);
    EXPECT_EQ(received[2], 3);
    EXPECT_EQ(from, (platform::Ipv4Endpoint{platform::kIpv4Loopback, a.LocalPort()}));
    // Nothing more: the time-out gives 0.
    EXPECT_EQ(b.Receive(received, sizeof(received), &from, 10), 0);
}

TEST(UdpSocket, InterruptWakesABlockedReceive) {
    platform::UdpSocket socket;
    ASSERT_TRUE(socket.Open(platform::kIpv4Loopback, 0));
    // Starts at a value Receive is not expected to give here, so the -1 below must come from the
    // thread.
    int result = 1;
    std::thread receiver([&] {
        uint8_t buffer[16];
        result = socket.Receive(buffer, sizeof(buffer), nullptr);
    });
    // Gives the thread time to block in Receive. An interrupt that came first would still count,
    // because it lasts: the second Receive below also gives -1.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    socket.Interrupt();
    // The join must come before result is read, since the thread writes it without a lock.
    receiver.join();
    EXPECT_EQ(result, -1);
    uint8_t buffer[16];
    EXPECT_EQ(socket.Receive(buffer, sizeof(buffer), nullptr, 1000), -1);
    socket.Close();
    EXPECT_FALSE(socket.IsOpen());
}

TEST(UdpSocket, BindingATakenPortFailsWithTheSystemsReason) {
    platform::UdpSocket first;
    ASSERT_TRUE(first.Open(platform::kIpv4Loopback, 0));
    platform::UdpSocket second;
    ASSERT_TRUE(second.Create());
    EXPECT_FALSE(second.Bind(platform::kIpv4Loopback, first.LocalPort()));
    // The failed Bind closes the socket, yet its error code can still be read afterwards.
    EXPECT_EQ(second.LastError(), 98);  // address in use
    EXPECT_FALSE(second.IsOpen());
}

TEST(UdpSocket, AddressesParseAndResolve) {
    uint32_t address = 0;
    EXPECT_TRUE(platform::ParseDottedIpv4("192.168.1.20", &address));
    // The first number lands in the top byte: 192, 168, 1, 20 are C0, A8, 01, 14.
    EXPECT_EQ(address, 0xC0A80114u);
    EXPECT_FALSE(platform::ParseDottedIpv4("192.168.1", &address));
    EXPECT_FALSE(platform::ParseDottedIpv4("256.1.1.1", &address));
    EXPECT_FALSE(platform::ParseDottedIpv4("localhost", &address));
    EXPECT_TRUE(platform::ResolveIpv4("localhost", &address));
    // Only the top byte is compared, so any 127.x.x.x address for localhost passes.
    EXPECT_EQ(address >> 24, 127u);
    EXPECT_FALSE(platform::ResolveIpv4("", &address));
}

}  // namespace
