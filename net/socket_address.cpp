/*
 * Converts an address to and from a block of kWireAddressSize bytes, with port and address high
 * byte first and unused bytes zero.
 */
#include "net/socket_address.h"

#include <cstring>

void WriteWireAddress(uint8_t* out, const SocketAddress& address) {
    std::memset(out, 0, kWireAddressSize);
    out[0] = 2;
    // Port 8080 is 0x1F90, so 1F goes out before 90.
    out[2] = static_cast<uint8_t>(address.port >> 8);
    out[3] = static_cast<uint8_t>(address.port);
    out[4] = static_cast<uint8_t>(address.address >> 24);
    out[5] = static_cast<uint8_t>(address.address >> 16);
    out[6] = static_cast<uint8_t>(address.address >> 8);
    out[7] = static_cast<uint8_t>(address.address);
}

bool ReadWireAddress(const uint8_t* in, SocketAddress* address) {
    *address = {};
    if (in[0] != 2 || in[1] != 0) return false;
    SocketAddress read;
    read.port = static_cast<uint16_t>(in[2] << 8 | in[3]);
    read.address = static_cast<uint32_t>(in[4]) << 24 | static_cast<uint32_t>(in[5]) << 16 |
                   static_cast<uint32_t>(in[6]) << 8 | in[7];
    // An unset address is refused too, and the output stays cleared.
    if (IsUnset(read)) return false;
    *address = read;
    return true;
}
