#pragma once

#include <cstdint>

#include "platform/udp_socket.h"

// A peer's address as the transport keeps it: IPv4 address and port in host order.
using SocketAddress = platform::Ipv4Endpoint;

// On the wire an address is the 16-byte IPv4 socket address: uint16 family 2
// (little-endian), port and address in network order, 8 bytes of zero.
constexpr int kWireAddressSize = 16;

void WriteWireAddress(uint8_t* out, const SocketAddress& address);
// False (and the address left zero) when the family is not IPv4 or the address or port
// is zero: such an address names no node and is never sent to.
bool ReadWireAddress(const uint8_t* in, SocketAddress* address);

inline bool IsUnset(const SocketAddress& address) {
    return address.address == 0 || address.port == 0;
}
