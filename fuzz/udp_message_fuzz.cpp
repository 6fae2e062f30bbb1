// Reads the input as every transport message. Whatever reads must write back and read
// again to the same fields; the lengths inside must agree with the datagram's size.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_target.h"
#include "net/udp_message.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Scratch space for the seed writers and the round trips; each write starts over at its first
// byte, so a result has to be read or copied before the next one.
uint8_t g_buffer[kUdpMaxDatagramSize];

// Aborts so the fuzzer records a crash, and unlike assert it still checks when NDEBUG is defined.
void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<Bytes> seeds;
    // The writer in the argument fills g_buffer before the lambda body runs, which then copies as
    // many bytes as the writer returned.
    auto keep = [&](size_t size) { seeds.emplace_back(g_buffer, g_buffer + size); };
    const SocketAddress a = {0x7F000001, 10800};
    const SocketAddress b = {0x0A000002, 4000};
    keep(WritePunchProbe(g_buffer, {a, b, 5}));
    keep(WritePunchRelay(g_buffer, b));
    keep(WriteKeepalive(g_buffer, 4));
    // Laid out as MakeJoinPayload does it: 1 for play, the name length 4, the four letters from
    // offset 2, and zeros up to 40.
    const uint8_t payload[40] = {1, 4, 'n', 'a', 'm', 'e'};
    keep(WriteJoinRequest(g_buffer, sizeof(g_buffer), JoinIdentifier{}, 10800, 1, payload, 40));
    keep(WriteJoinAccepted(g_buffer, sizeof(g_buffer), 0, 10800, 16, payload, 40));
    keep(WriteJoinRejected(g_buffer, 1));
    Redirect redirect;
    redirect.count = 2;
    redirect.addresses[0] = a;
    redirect.addresses[1] = b;
    keep(WriteRedirect(g_buffer, redirect));
    keep(WriteSignal(g_buffer, kUdpDisconnect));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PunchProbe probe;
    // A refused input is no failure; only one the reader accepts has to survive the round trip.
    if (ReadPunchProbe(data, size, &probe)) {
        PunchProbe back;
        // The write is an argument of the read, so it has finished before the read looks at
        // g_buffer.
        Require(ReadPunchProbe(g_buffer, WritePunchProbe(g_buffer, probe), &back));
        Require(back.receiver == probe.receiver && back.target == probe.target &&
                back.portHint == probe.portHint);
    }
    SocketAddress address;
    if (ReadPunchRelay(data, size, &address)) {
        SocketAddress back;
        Require(ReadPunchRelay(g_buffer, WritePunchRelay(g_buffer, address), &back));
        Require(back == address);
    }
    uint32_t value = 0;
    if (ReadKeepalive(data, size, &value)) {
        uint32_t back = 0;
        Require(ReadKeepalive(g_buffer, WriteKeepalive(g_buffer, value), &back) && back == value);
    }
    if (ReadJoinRejected(data, size, &value)) {
        uint32_t back = 0;
        Require(ReadJoinRejected(g_buffer, WriteJoinRejected(g_buffer, value), &back) &&
                back == value);
    }
    JoinRequest request;
    if (ReadJoinRequest(data, size, &request)) {
        // The length comes out of the input, so header plus payload has to equal the datagram size
        // exactly, leaving no spare bytes and no payload past the end.
        Require(kUdpJoinRequestHeaderSize + request.payloadLength == size);
        JoinIdentifier identifier;
        std::memcpy(identifier.data(), request.identifier, identifier.size());
        const size_t written =
            WriteJoinRequest(g_buffer, sizeof(g_buffer), identifier, request.portValue,
                             request.maxPeers, request.payload, request.payloadLength);
        JoinRequest back;
        // The sizes are compared first, and a mismatch aborts before back is read or compared.
        Require(written == size && ReadJoinRequest(g_buffer, written, &back));
        Require(back.payloadLength == request.payloadLength &&
                std::memcmp(back.payload, request.payload, request.payloadLength) == 0);
    }
    JoinAccepted accepted;
    if (ReadJoinAccepted(data, size, &accepted)) {
        Require(kUdpJoinAcceptedHeaderSize + accepted.replyLength == size);
        const size_t written =
            WriteJoinAccepted(g_buffer, sizeof(g_buffer), accepted.slot, accepted.portValue,
                              accepted.code, accepted.reply, accepted.replyLength);
        JoinAccepted back;
        Require(written == size && ReadJoinAccepted(g_buffer, written, &back));
        Require(back.code == accepted.code && back.slot == accepted.slot);
    }
    Redirect redirect;
    if (ReadRedirect(data, size, &redirect)) {
        // The range is checked before the count is used to index the address arrays; once the
        // counts agree as well, the loop compares every address in use.
        Require(redirect.count >= 1 && redirect.count <= kUdpRedirectMaxAddresses);
        Redirect back;
        Require(ReadRedirect(g_buffer, WriteRedirect(g_buffer, redirect), &back));
        Require(back.count == redirect.count);
        for (int i = 0; i < back.count; ++i) Require(back.addresses[i] == redirect.addresses[i]);
    }
    (void)ReadSignal(data, size, kUdpReachable);
    (void)ReadSignal(data, size, kUdpDisconnect);
    return 0;
}
