/*
 * Pins down the byte format of the UDP control messages in three ways: written bytes are compared
 * with hand-built layouts, written messages are read back field by field, and damaged or oversized
 * ones must be refused. A writer fills a caller's buffer and returns the length it used, with 0
 * meaning nothing was written; a reader takes a pointer and that length and returns whether the
 * message was accepted. The tests share only constant addresses and small byte helpers, so they
 * can run in any order. Each one reuses a single buffer, so a message has to be checked or copied
 * out before the next write.
 */
#include "net/udp_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Address and port are plain integers here, with the first octet in the top byte; 10800 is 0x2A30,
// which the expected bytes below spell out.
const SocketAddress kHostA = {0x7F000001, 10800};   // 127.0.0.1:10800
const SocketAddress kNodeB = {0x0A000002, 0x1234};  // 10.0.0.2:4660

// An address takes 16 bytes: the family 2 low byte first, then the port and the IPv4 address high
// byte first, then eight zeros.
Bytes WireA() {
    return {2, 0, 0x2A, 0x30, 127, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
}

Bytes WireB() {
    return {2, 0, 0x12, 0x34, 10, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Concatenates the parts in order, so an expected message can be built field by field; a probe is
// 1 + 16 + 16 + 4 = 37 bytes.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(UdpMessages, WritersFollowTheWireLayouts) {
    uint8_t buffer[kUdpMaxDatagramSize];
    // The writer runs as the argument, so the buffer is already filled when the lambda copies out
    // the returned number of bytes.
    auto written = [&](size_t size) { return Bytes(buffer, buffer + size); };

    EXPECT_EQ(written(WritePunchProbe(buffer, {kHostA, kNodeB, 5})),
              Join({{1}, WireA(), WireB(), {5, 0, 0, 0}}));
    EXPECT_EQ(written(WritePunchRelay(buffer, kNodeB)), Join({{2}, WireB(), {0, 0, 0, 0}}));
    EXPECT_EQ(written(WriteSignal(buffer, kUdpReachable)), (Bytes{3}));
    EXPECT_EQ(written(WriteSignal(buffer, kUdpDisconnect)), (Bytes{11}));
    // Four distinct bytes show the order: integers outside an address go out low byte first.
    EXPECT_EQ(written(WriteKeepalive(buffer, 0x01020304)), (Bytes{4, 4, 3, 2, 1}));
    EXPECT_EQ(written(WriteJoinRejected(buffer, 16)), (Bytes{7, 16, 0, 0, 0}));

    JoinIdentifier identifier{};
    // Sixteen different values, 0xA0 to 0xAF, so a swapped or shifted identifier byte would show.
    for (int i = 0; i < 16; ++i) identifier[i] = static_cast<uint8_t>(0xA0 + i);
    const uint8_t payload[] = {1, 2, 3};
    Bytes identifierBytes(identifier.begin(), identifier.end());
    // 0x2A30 is written as 0x30, 0x2A here, the reverse of a port inside an address. The fixed
    // part is 1 + 16 + 2 + 2 + 4 = 25 bytes, and the payload follows its length.
    EXPECT_EQ(written(WriteJoinRequest(buffer, sizeof(buffer), identifier, 0x2A30, 4, payload, 3)),
              Join({{5}, identifierBytes, {0x30, 0x2A, 4, 0, 3, 0, 0, 0, 1, 2, 3}}));
    EXPECT_EQ(written(WriteJoinAccepted(buffer, sizeof(buffer), 2, 0x2A30, 17, payload, 3)),
              (Bytes{6, 2, 0, 0x30, 0x2A, 17, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3}));

    Redirect redirect;
    redirect.count = 2;
    redirect.addresses[0] = kHostA;
    redirect.addresses[1] = kNodeB;
    // There are always four address slots on the wire, so two unused ones leave 32 zero bytes and
    // the size stays 1 + 4 + 64 = 69 whatever the count.
    EXPECT_EQ(written(WriteRedirect(buffer, redirect)),
              Join({{8, 2, 0, 0, 0}, WireA(), WireB(), Bytes(32, 0)}));
}

TEST(UdpMessages, ReadersGiveBackWhatTheWritersWrote) {
    uint8_t buffer[kUdpMaxDatagramSize];
    PunchProbe probe;
    // The write finishes before the reader's body starts, since it supplies the length argument.
    // 1500 needs more than one byte, so a truncated hint would be caught.
    ASSERT_TRUE(ReadPunchProbe(buffer, WritePunchProbe(buffer, {kHostA, kNodeB, 1500}), &probe));
    EXPECT_EQ(probe.receiver, kHostA);
    EXPECT_EQ(probe.target, kNodeB);
    EXPECT_EQ(probe.portHint, 1500);

    JoinIdentifier identifier{};
    identifier[3] = 9;
    const uint8_t payload[40] = {1};
    JoinRequest request;
    ASSERT_TRUE(ReadJoinRequest(
        buffer, WriteJoinRequest(buffer, sizeof(buffer), identifier, 7, 1, payload, 40), &request));
    EXPECT_TRUE(CompareJoinIdentifier(identifier, request.identifier));
    EXPECT_EQ(request.payloadLength, 40);
    EXPECT_EQ(request.payload[0], 1);

    JoinAccepted accepted;
    // A null reply with length 0 is valid and reads back as an empty reply.
    ASSERT_TRUE(ReadJoinAccepted(
        buffer, WriteJoinAccepted(buffer, sizeof(buffer), 3, 0, 16, nullptr, 0), &accepted));
    EXPECT_EQ(accepted.slot, 3);
    EXPECT_EQ(accepted.code, 16u);
    EXPECT_EQ(accepted.replyLength, 0);

    Redirect redirect;
    redirect.count = 4;
    for (int i = 0; i < 4; ++i)
        redirect.addresses[i] = {0x7F000001, static_cast<uint16_t>(2000 + i)};
    Redirect read;
    // Four is the largest count that fits the slots; the last port, 2000 + 3, shows that the final
    // slot is read too.
    ASSERT_TRUE(ReadRedirect(buffer, WriteRedirect(buffer, redirect), &read));
    ASSERT_EQ(read.count, 4);
    EXPECT_EQ(read.addresses[3].port, 2003);
}

TEST(UdpMessages, PayloadsThatDoNotFitOneDatagramAreNotWritten) {
    uint8_t buffer[kUdpMaxDatagramSize];
    // One byte more than the limit, so the same vector serves both sides of the boundary: the full
    // size is refused, and one less fills the datagram exactly.
    std::vector<uint8_t> payload(kUdpMaxJoinPayload + 1, 0);
    EXPECT_EQ(WriteJoinRequest(buffer, sizeof(buffer), JoinIdentifier{}, 0, 1, payload.data(),
                               static_cast<uint16_t>(payload.size())),
              0u);
    EXPECT_EQ(WriteJoinRequest(buffer, sizeof(buffer), JoinIdentifier{}, 0, 1, payload.data(),
                               static_cast<uint16_t>(payload.size() - 1)),
              kUdpMaxDatagramSize);
    EXPECT_EQ(WriteJoinAccepted(buffer, sizeof(buffer), 0, 0, 0, payload.data(),
                                static_cast<uint16_t>(kUdpMaxReplyBlock + 1)),
              0u);
}

TEST(UdpMessages, WrongSizesCountsAndAddressesAreRefused) {
    uint8_t buffer[kUdpMaxDatagramSize];
    // Copied out because the following writes overwrite the buffer.
    const Bytes probe(buffer, buffer + WritePunchProbe(buffer, {kHostA, kNodeB, 0}));
    Redirect twoListed;
    twoListed.count = 2;
    twoListed.addresses[0] = kHostA;
    twoListed.addresses[1] = kNodeB;
    const Bytes redirect(buffer, buffer + WriteRedirect(buffer, twoListed));
    const uint8_t payload[4] = {};
    const Bytes join(buffer,
                     buffer + WriteJoinRequest(buffer, sizeof(buffer), {}, 0, 1, payload, 4));
    const Bytes accept(buffer,
                       buffer + WriteJoinAccepted(buffer, sizeof(buffer), 0, 0, 0, payload, 4));

    // These helpers take the bytes by value, so each case damages its own copy and the valid
    // originals stay intact.
    auto with = [](Bytes bytes, size_t at, uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    auto cut = [](Bytes bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    auto plus = [](Bytes bytes) {
        bytes.push_back(0);
        return bytes;
    };
    PunchProbe readProbe;
    SocketAddress address;
    uint32_t value = 0;
    JoinRequest readJoin;
    JoinAccepted readAccept;
    Redirect readRedirect;
    // Holds the result of a read that already ran while the table was being built.
    struct Case {
        std::string name;
        bool read;
    };
    // Offsets follow the layouts above. In a probe the second address starts at byte 17, so bytes
    // 19 and 20 are its port. In a redirect the count fills bytes 1 to 4: a 1 in byte 4 makes it
    // 0x01000002, and a count of 3 reaches a slot still all zeros.
    const std::vector<Case> cases = {
        {"probe short", ReadPunchProbe(cut(probe, 36).data(), 36, &readProbe)},
        {"probe long", ReadPunchProbe(plus(probe).data(), 38, &readProbe)},
        {"probe family 3", ReadPunchProbe(with(probe, 1, 3).data(), 37, &readProbe)},
        {"probe port 0", ReadPunchProbe(with(with(probe, 19, 0), 20, 0).data(), 37, &readProbe)},
        {"relay short", ReadPunchRelay(Bytes(20, 2).data(), 20, &address)},
        {"keepalive short", ReadKeepalive(Bytes{4, 0, 0, 0}.data(), 4, &value)},
        {"keepalive long", ReadKeepalive(Bytes{4, 0, 0, 0, 0, 0}.data(), 6, &value)},
        {"reject long", ReadJoinRejected(Bytes{7, 0, 0, 0, 0, 0}.data(), 6, &value)},
        {"join header short", ReadJoinRequest(join.data(), 24, &readJoin)},
        {"join payload short of its length",
         ReadJoinRequest(join.data(), join.size() - 1, &readJoin)},
        {"join payload past its length",
         ReadJoinRequest(plus(join).data(), join.size() + 1, &readJoin)},
        {"accept header short", ReadJoinAccepted(accept.data(), 12, &readAccept)},
        {"accept reply short of its length",
         ReadJoinAccepted(accept.data(), accept.size() - 1, &readAccept)},
        {"accept reply past its length",
         ReadJoinAccepted(plus(accept).data(), accept.size() + 1, &readAccept)},
        {"redirect of none", ReadRedirect(with(redirect, 1, 0).data(), 69, &readRedirect)},
        {"redirect of five", ReadRedirect(with(redirect, 1, 5).data(), 69, &readRedirect)},
        {"redirect count high byte", ReadRedirect(with(redirect, 4, 1).data(), 69, &readRedirect)},
        {"redirect listed address unset",
         ReadRedirect(with(redirect, 1, 3).data(), 69, &readRedirect)},
        {"redirect short", ReadRedirect(redirect.data(), 68, &readRedirect)},
        {"reachable long", ReadSignal(Bytes{3, 0}.data(), 2, kUdpReachable)},
        {"disconnect as reachable", ReadSignal(Bytes{11}.data(), 1, kUdpReachable)},
    };
    for (const Case& test : cases) EXPECT_FALSE(test.read) << test.name;
}

}  // namespace
