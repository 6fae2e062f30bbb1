// The ports tests reserve for the hosts they start.
#include "support/reserved_port.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "platform/udp_socket.h"

namespace {

// Held reservations never share a port, also within one process (a lock owned by the
// process, not by the reservation, would let a second one take the first one's port), and
// none lies where the system hands out ports for port 0. Reserved, a port is free to bind.
TEST(ReservedPort, HeldReservationsDifferAndLieBelowThePortsTheSystemHandsOut) {
    uint32_t firstEphemeral = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> firstEphemeral;
    std::vector<std::unique_ptr<ReservedPort>> held;
    std::set<uint16_t> ports;
    // Enough that ports drawn at random without the locks would meet almost surely.
    for (int reservation = 0; reservation < 200; ++reservation) {
        held.push_back(std::make_unique<ReservedPort>());
        const uint16_t port = held.back()->Port();
        ASSERT_NE(port, 0);
        EXPECT_LT(port, firstEphemeral);
        EXPECT_TRUE(ports.insert(port).second) << port;
    }
    platform::UdpSocket socket;
    EXPECT_TRUE(socket.Open(platform::kIpv4Loopback, held.front()->Port()));
}

}  // namespace
