/*
 * Turns the transport's messages into datagrams and back. A writer puts the type in byte 0 and its
 * fields at fixed offsets, with numbers outside the addresses little-endian; the matching reader
 * checks type and size before it takes a field, so the offsets on both sides must change together.
 * Fixed-size messages share one check, while the two join messages with a variable tail verify
 * their own length field. Writers that leave gaps zero the fixed part first, so no stale buffer
 * bytes go out.
 */
#include "net/udp_message.h"

#include <cstring>

namespace {

void PutU16(uint8_t* out, uint16_t value) {
    out[0] = static_cast<uint8_t>(value);
    out[1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(uint8_t* out, uint32_t value) {
    PutU16(out, static_cast<uint16_t>(value));
    PutU16(out + 2, static_cast<uint16_t>(value >> 16));
}

uint16_t GetU16(const uint8_t* in) {
    return static_cast<uint16_t>(in[0] | in[1] << 8);
}

uint32_t GetU32(const uint8_t* in) {
    // The high half is widened before the shift: a uint16_t promotes to int, and 0x8000 << 16
    // would overflow it.
    return GetU16(in) | static_cast<uint32_t>(GetU16(in + 2)) << 16;
}

bool Is(const uint8_t* data, size_t size, UdpMessageType type, size_t expected) {
    // The size is compared before the type byte is read, so an empty datagram never gets as far as
    // data[0].
    return data && size == expected && data[0] == type;
}

}  // namespace

// Receiver at 1, target at 17, hint at 33; bytes 35 and 36 stay zero.
size_t WritePunchProbe(uint8_t* out, const PunchProbe& probe) {
    std::memset(out, 0, kUdpPunchProbeSize);
    out[0] = kUdpPunchProbe;
    WriteWireAddress(out + 1, probe.receiver);
    WriteWireAddress(out + 17, probe.target);
    PutU16(out + 33, probe.portHint);
    return kUdpPunchProbeSize;
}

size_t WritePunchRelay(uint8_t* out, const SocketAddress& prober) {
    std::memset(out, 0, kUdpPunchRelaySize);
    out[0] = kUdpPunchRelay;
    WriteWireAddress(out + 1, prober);
    return kUdpPunchRelaySize;
}

size_t WriteSignal(uint8_t* out, UdpMessageType type) {
    out[0] = type;
    return kUdpSignalSize;
}

size_t WriteKeepalive(uint8_t* out, uint32_t freePlaces) {
    out[0] = kUdpKeepalive;
    PutU32(out + 1, freePlaces);
    return kUdpKeepaliveSize;
}

size_t WriteJoinRequest(uint8_t* out, size_t capacity, const JoinIdentifier& identifier,
                        uint16_t portValue, uint8_t maxPeers, const uint8_t* payload,
                        uint16_t payloadLength) {
    // The payload may take at most 998 bytes, 1023 less the 25 of the header. The check precedes
    // every write, so a refused call leaves the buffer untouched.
    const size_t size = kUdpJoinRequestHeaderSize + payloadLength;
    if (size > kUdpMaxDatagramSize || size > capacity) return 0;
    std::memset(out, 0, kUdpJoinRequestHeaderSize);
    out[0] = kUdpJoinRequest;
    std::memcpy(out + 1, identifier.data(), identifier.size());
    PutU16(out + 17, portValue);
    out[19] = maxPeers;
    PutU16(out + 21, payloadLength);
    if (payloadLength > 0) std::memcpy(out + kUdpJoinRequestHeaderSize, payload, payloadLength);
    return size;
}

size_t WriteJoinAccepted(uint8_t* out, size_t capacity, uint8_t slot, uint16_t portValue,
                         uint32_t code, const uint8_t* reply, uint16_t replyLength) {
    // Same test as for a join request; here the tail may take 1010 bytes, 1023 less 13.
    const size_t size = kUdpJoinAcceptedHeaderSize + replyLength;
    if (size > kUdpMaxDatagramSize || size > capacity) return 0;
    std::memset(out, 0, kUdpJoinAcceptedHeaderSize);
    out[0] = kUdpJoinAccepted;
    out[1] = slot;
    PutU16(out + 3, portValue);
    PutU32(out + 5, code);
    PutU16(out + 9, replyLength);
    if (replyLength > 0) std::memcpy(out + kUdpJoinAcceptedHeaderSize, reply, replyLength);
    return size;
}

size_t WriteJoinRejected(uint8_t* out, uint32_t code) {
    out[0] = kUdpJoinRejected;
    PutU32(out + 1, code);
    return kUdpJoinRejectedSize;
}

size_t WriteRedirect(uint8_t* out, const Redirect& redirect) {
    std::memset(out, 0, kUdpRedirectSize);
    out[0] = kUdpRedirect;
    PutU32(out + 1, static_cast<uint32_t>(redirect.count));
    // Slots past the count stay zero and are still sent, as the size is fixed at 1 + 4 + 4 * 16 =
    // 69. The address at index 2 lands at 5 + 32 = 37.
    for (int i = 0; i < redirect.count && i < kUdpRedirectMaxAddresses; ++i) {
        WriteWireAddress(out + 5 + kWireAddressSize * i, redirect.addresses[i]);
    }
    return kUdpRedirectSize;
}

bool ReadPunchProbe(const uint8_t* data, size_t size, PunchProbe* probe) {
    if (!Is(data, size, kUdpPunchProbe, kUdpPunchProbeSize)) return false;
    // Set before the addresses are checked, so the probe may be partly filled when the result is
    // false.
    probe->portHint = GetU16(data + 33);
    return ReadWireAddress(data + 1, &probe->receiver) &&
           ReadWireAddress(data + 17, &probe->target);
}

bool ReadPunchRelay(const uint8_t* data, size_t size, SocketAddress* prober) {
    return Is(data, size, kUdpPunchRelay, kUdpPunchRelaySize) && ReadWireAddress(data + 1, prober);
}

bool ReadKeepalive(const uint8_t* data, size_t size, uint32_t* freePlaces) {
    if (!Is(data, size, kUdpKeepalive, kUdpKeepaliveSize)) return false;
    *freePlaces = GetU32(data + 1);
    return true;
}

bool ReadJoinRequest(const uint8_t* data, size_t size, JoinRequest* request) {
    if (!data || size < kUdpJoinRequestHeaderSize || data[0] != kUdpJoinRequest) return false;
    const uint16_t length = GetU16(data + 21);
    // Equality rejects both a cut-off payload and trailing bytes: a length of 10 needs exactly 35
    // bytes.
    if (size != kUdpJoinRequestHeaderSize + length) return false;
    request->identifier = data + 1;
    request->portValue = GetU16(data + 17);
    request->maxPeers = data[19];
    request->payload = data + kUdpJoinRequestHeaderSize;
    request->payloadLength = length;
    return true;
}

bool ReadJoinAccepted(const uint8_t* data, size_t size, JoinAccepted* accepted) {
    if (!data || size < kUdpJoinAcceptedHeaderSize || data[0] != kUdpJoinAccepted) return false;
    const uint16_t length = GetU16(data + 9);
    if (size != kUdpJoinAcceptedHeaderSize + length) return false;
    accepted->slot = data[1];
    accepted->portValue = GetU16(data + 3);
    accepted->code = GetU32(data + 5);
    accepted->reply = data + kUdpJoinAcceptedHeaderSize;
    accepted->replyLength = length;
    return true;
}

bool ReadJoinRejected(const uint8_t* data, size_t size, uint32_t* code) {
    if (!Is(data, size, kUdpJoinRejected, kUdpJoinRejectedSize)) return false;
    *code = GetU32(data + 1);
    return true;
}

bool ReadRedirect(const uint8_t* data, size_t size, Redirect* redirect) {
    if (!Is(data, size, kUdpRedirect, kUdpRedirectSize)) return false;
    const uint32_t count = GetU32(data + 1);
    // Tested while unsigned, before the cast and the loop, since the count comes from the wire and
    // indexes a four-element array.
    if (count < 1 || count > kUdpRedirectMaxAddresses) return false;
    redirect->count = static_cast<int>(count);
    for (int i = 0; i < redirect->count; ++i) {
        // One bad address fails the whole redirect, though the count and earlier addresses are
        // already stored.
        if (!ReadWireAddress(data + 5 + kWireAddressSize * i, &redirect->addresses[i]))
            return false;
    }
    return true;
}

bool ReadSignal(const uint8_t* data, size_t size, UdpMessageType type) {
    return Is(data, size, type, kUdpSignalSize);
}
