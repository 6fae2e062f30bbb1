// The transport on 127.0.0.1: bare sockets play the remote nodes, so every datagram the
// transport sends is seen and every answer is chosen by the test.
#include "net/network_udp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/udp_message.h"
#include "net/winsock_reference.h"
#include "net_test_support.h"
#include "support/fake_clock.h"

namespace {

using Bytes = std::vector<uint8_t>;

const JoinIdentifier kIdentifier = TestIdentifier(0x40);
const JoinIdentifier kOtherIdentifier = TestIdentifier(0x80);

Bytes JoinRequestBytes(const JoinIdentifier& identifier, const Bytes& payload = {}) {
    uint8_t buffer[kUdpMaxDatagramSize];
    return Bytes(buffer,
                 buffer + WriteJoinRequest(buffer, sizeof(buffer), identifier, 0, 1, payload.data(),
                                           static_cast<uint16_t>(payload.size())));
}

Bytes AcceptBytes(uint32_t code, const Bytes& reply = {}) {
    uint8_t buffer[kUdpMaxDatagramSize];
    return Bytes(buffer,
                 buffer + WriteJoinAccepted(buffer, sizeof(buffer), 0, 0, code, reply.data(),
                                            static_cast<uint16_t>(reply.size())));
}

Bytes KeepaliveBytes(uint32_t freePlaces) {
    uint8_t buffer[kUdpKeepaliveSize];
    return Bytes(buffer, buffer + WriteKeepalive(buffer, freePlaces));
}

Bytes Signal(UdpMessageType type) {
    return Bytes{type};
}

Bytes Data(UdpMessageType type, const Bytes& packet) {
    Bytes datagram(1 + packet.size(), type);
    std::copy(packet.begin(), packet.end(), datagram.begin() + 1);
    return datagram;
}

// One transport on 127.0.0.1 with a recording sink, on the system clock or a test clock.
struct Node {
    explicit Node(IClock* clock = nullptr) : transport(clock) {
        transport.SetBindAddress(platform::kIpv4Loopback);
        transport.SetEventProc(&sink);
    }
    ~Node() { transport.Close(); }
    bool Open(const JoinIdentifier& identifier = kIdentifier) {
        return transport.Open(identifier, 0);
    }
    SocketAddress Address() const { return Loopback(transport.GetBoundPort()); }
    bool Connect(const SocketAddress& to, const Bytes& payload = {}) {
        return transport.Connect("127.0.0.1", to.port, payload.data(),
                                 static_cast<uint16_t>(payload.size()));
    }

    RecordingSink sink;
    CNetworkUDP transport;
};

// Lets a node on the test clock shut down: the clock stops holding sleepers back.
struct ClockedNode {
    ClockedNode() : node(std::make_unique<Node>(&clock)) {}
    // Opens and waits until the keepalive thread sleeps on the clock.
    bool Open() {
        if (!node->Open()) return false;
        clock.WaitUntilSleeping(1);
        return true;
    }
    ~ClockedNode() {
        clock.Release();
        node.reset();
    }
    FakeClock clock;
    std::unique_ptr<Node> node;
};

// A bare node joins the transport as peer 0; returns the accept it got.
Bytes JoinAsRawPeer(Node& host, RawNode& peer) {
    peer.Send(JoinRequestBytes(kIdentifier), host.Address());
    return peer.Receive(kUdpJoinAccepted);
}

// The transport starts joining a bare host, which answers its first probe.
void PunchThroughToRawHost(Node& joiner, RawNode& host, FakeClock* clock, const Bytes& payload) {
    ASSERT_TRUE(joiner.Connect(host.Address(), payload));
    ASSERT_FALSE(host.Receive(kUdpPunchProbe).empty());
    host.Send(Signal(kUdpReachable), joiner.Address());
    ASSERT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkJoining; }));
    if (clock) clock->WaitUntilSleeping(2);  // the keepalive thread and the connect thread
}

// The transport joins a bare host: the probe is answered, then the join request.
void ConnectToRawHost(Node& joiner, RawNode& host, FakeClock* clock, const Bytes& payload = {}) {
    PunchThroughToRawHost(joiner, host, clock, payload);
    if (clock) clock->Advance(CNetworkUDP::kProbePassMs);
    ASSERT_FALSE(host.Receive(kUdpJoinRequest).empty());
    host.Send(AcceptBytes(16), joiner.Address());
    ASSERT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkConnected; }));
    // The connect thread's next pass sees the link and ends.
    if (clock) clock->Advance(CNetworkUDP::kProbePassMs, 1);
}

TEST(NetworkUdp, JoinerIsAcceptedAndGamePacketsFlowBothWays) {
    Node host;
    Node joiner;
    ASSERT_TRUE(host.Open());
    ASSERT_TRUE(joiner.Open());
    host.transport.SetMaxPeers(1);
    host.sink.Decide(0, 16, Bytes(68, 0x5A));
    const Bytes payload = {1, 5, 'a', 'b', 'c', 'd', 'e'};
    ASSERT_TRUE(joiner.Connect(host.Address(), payload));
    ASSERT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkConnected; }));

    EXPECT_EQ(host.sink.Size(host.sink.offeredSlots), 1u);
    EXPECT_EQ(host.sink.joinPayloads[0], payload);
    ASSERT_EQ(joiner.sink.Size(joiner.sink.accepted), 1u);
    EXPECT_EQ(joiner.sink.accepted[0], 16u);
    EXPECT_EQ(joiner.sink.acceptedReplies[0], Bytes(68, 0x5A));
    EXPECT_EQ(joiner.transport.GetHostAddress(), host.Address());
    EXPECT_EQ(host.transport.GetPeerCount(), 1);
    EXPECT_FALSE(host.transport.IsPeerLost(0));

    const Bytes toHost = {3, 1, 0, 0, 0, 3, 0};
    const Bytes toPeer = {1, 3};
    // No lifetime: on the system clock a busy machine can hold the send thread past a game
    // packet's 80 ms, and the queue then rightly drops it (its lifetimes have their own tests).
    joiner.transport.SendToHost(toHost.data(), toHost.size(), 0, nullptr);
    host.transport.SendToPeer(0, toPeer.data(), toPeer.size(), 0, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return host.sink.Size(host.sink.data) == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return joiner.sink.Size(joiner.sink.data) == 1; }));
    EXPECT_EQ(host.sink.data[0].peer, 0);
    EXPECT_EQ(host.sink.data[0].bytes, toHost);
    EXPECT_EQ(joiner.sink.data[0].peer, -1);
    EXPECT_EQ(joiner.sink.data[0].bytes, toPeer);

    // Leaving tells the host, which frees the slot.
    joiner.transport.Close();
    ASSERT_TRUE(WaitUntil([&] { return host.transport.GetPeerCount() == 0; }));
    EXPECT_TRUE(host.transport.IsPeerLost(0));
    EXPECT_EQ(host.sink.Size(host.sink.dropped), 1u);
}

TEST(NetworkUdp, RefusedJoinerEndsRejectedWithTheCode) {
    Node host;
    Node joiner;
    ASSERT_TRUE(host.Open());
    ASSERT_TRUE(joiner.Open());
    host.sink.Decide(9, 1);
    ASSERT_TRUE(joiner.Connect(host.Address()));
    ASSERT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkRejected; }));
    ASSERT_EQ(joiner.sink.Size(joiner.sink.rejected), 1u);
    EXPECT_EQ(joiner.sink.rejected[0], 1u);
    EXPECT_EQ(host.transport.GetPeerCount(), 0);
}

TEST(NetworkUdp, DeclinedSlotIsFollowedByTheNextFreeOne) {
    Node host;
    ASSERT_TRUE(host.Open());
    host.sink.Decide(3, 0);  // neither take nor refuse: every free slot is offered
    RawNode peer;
    peer.Send(JoinRequestBytes(kIdentifier), host.Address());
    std::vector<Bytes> answers;
    ASSERT_TRUE(peer.Flush(host.Address(), &answers));
    ASSERT_EQ(host.sink.Size(host.sink.offeredSlots), 16u);
    EXPECT_EQ(host.sink.offeredSlots.front(), 0);
    EXPECT_EQ(host.sink.offeredSlots.back(), 15);
    // Nothing is sent back.
    EXPECT_TRUE(answers.empty());
}

TEST(NetworkUdp, JoinRequestWithAnUnknownIdentifierIsIgnored) {
    Node host;
    ASSERT_TRUE(host.Open());
    host.transport.SetSecondaryIdentifier(kOtherIdentifier);
    RawNode stranger;
    stranger.Send(JoinRequestBytes(TestIdentifier(0x01)), host.Address());
    std::vector<Bytes> answers;
    ASSERT_TRUE(stranger.Flush(host.Address(), &answers));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(host.sink.Size(host.sink.offeredSlots), 0u);
    // The secondary identifier is accepted as well as the primary.
    stranger.Send(JoinRequestBytes(kOtherIdentifier), host.Address());
    EXPECT_FALSE(stranger.Receive(kUdpJoinAccepted).empty());
}

TEST(NetworkUdp, RepeatedJoinRequestGetsTheOldSlotAndCodeWithoutAReply) {
    Node host;
    ASSERT_TRUE(host.Open());
    host.sink.Decide(3, 0);  // every slot declined at first
    RawNode peer;
    peer.Send(JoinRequestBytes(kIdentifier), host.Address());
    ASSERT_TRUE(WaitUntil([&] { return host.sink.Size(host.sink.offeredSlots) == 16; }));
    {
        std::lock_guard<std::mutex> guard(host.sink.mutex);
        host.sink.offeredSlots.clear();
    }
    // Take the next offer: slot 0 is offered first again and taken.
    host.sink.Decide(0, 17, Bytes(68, 1));
    const Bytes first = JoinAsRawPeer(host, peer);
    JoinAccepted accepted;
    ASSERT_TRUE(ReadJoinAccepted(first.data(), first.size(), &accepted));
    EXPECT_EQ(accepted.code, 17u);
    EXPECT_EQ(accepted.replyLength, 68);

    const Bytes again = JoinAsRawPeer(host, peer);
    ASSERT_TRUE(ReadJoinAccepted(again.data(), again.size(), &accepted));
    EXPECT_EQ(accepted.slot, 0);
    EXPECT_EQ(accepted.code, 17u);
    EXPECT_EQ(accepted.replyLength, 0);
    EXPECT_EQ(host.sink.Size(host.sink.offeredSlots), 1u);
    EXPECT_EQ(host.transport.GetPeerCount(), 1);
}

TEST(NetworkUdp, FullHostRedirectsOnlyToPeersWithFreePlaces) {
    Node host;
    ASSERT_TRUE(host.Open());
    host.transport.SetMaxPeers(1);
    RawNode peer;
    ASSERT_FALSE(JoinAsRawPeer(host, peer).empty());

    RawNode late;
    // The peer has reported no free places yet: nothing is sent.
    late.Send(JoinRequestBytes(kIdentifier), host.Address());
    std::vector<Bytes> answers;
    ASSERT_TRUE(late.Flush(host.Address(), &answers));
    EXPECT_TRUE(answers.empty());
    peer.Send(KeepaliveBytes(0), host.Address());
    ASSERT_TRUE(peer.Flush(host.Address()));
    late.Send(JoinRequestBytes(kIdentifier), host.Address());
    ASSERT_TRUE(late.Flush(host.Address(), &answers));
    EXPECT_TRUE(answers.empty());

    peer.Send(KeepaliveBytes(4), host.Address());
    Bytes redirect;
    ASSERT_TRUE(WaitUntil([&] {
        late.Send(JoinRequestBytes(kIdentifier), host.Address());
        redirect = late.Receive(kUdpRedirect, 50);
        return !redirect.empty();
    }));
    Redirect read;
    ASSERT_TRUE(ReadRedirect(redirect.data(), redirect.size(), &read));
    ASSERT_EQ(read.count, 1);
    EXPECT_EQ(read.addresses[0], peer.Address());
    EXPECT_EQ(host.sink.Size(host.sink.offeredSlots), 1u);
}

TEST(NetworkUdp, RedirectedJoinerJoinsThePeerWithRoom) {
    Node host;
    Node player;
    Node spectator;
    ASSERT_TRUE(host.Open());
    ASSERT_TRUE(player.Open());
    ASSERT_TRUE(spectator.Open());
    host.transport.SetMaxPeers(1);
    player.transport.SetMaxPeers(1);
    player.sink.Decide(0, 17);
    ASSERT_TRUE(player.Connect(host.Address()));
    ASSERT_TRUE(WaitUntil([&] { return player.transport.GetState() == kUdpLinkConnected; }));

    // The player's keepalives tell the host it has a free place; the spectator is sent on.
    ASSERT_TRUE(spectator.Connect(host.Address()));
    ASSERT_TRUE(WaitUntil([&] { return spectator.transport.GetState() == kUdpLinkConnected; }));
    EXPECT_EQ(spectator.transport.GetHostAddress(), player.Address());
    EXPECT_EQ(player.transport.GetPeerCount(), 1);
    EXPECT_EQ(host.transport.GetPeerCount(), 1);
    EXPECT_EQ(host.sink.Size(host.sink.offeredSlots), 1u);
    ASSERT_EQ(spectator.sink.Size(spectator.sink.accepted), 1u);
    EXPECT_EQ(spectator.sink.accepted[0], 17u);
}

TEST(NetworkUdp, PeerAnsweringKeepalivesHoldsItsSlotAndASilentOneIsDroppedAfter11) {
    for (bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "answering peer" : "silent peer");
        ClockedNode clocked;
        ASSERT_TRUE(clocked.Open());
        Node& host = *clocked.node;
        FakeClock& clock = clocked.clock;
        RawNode peer;
        ASSERT_FALSE(JoinAsRawPeer(host, peer).empty());

        // The loop that began before the join still waits its 501 ms; then one peer makes
        // the period 251 ms: the peer's keepalive, one period, the host step, one period.
        clock.Advance(500);
        EXPECT_TRUE(peer.Receive(kUdpKeepalive, 50).empty());
        clock.Advance(1);
        int keepalives = 0;
        for (int cycle = 0; cycle < 14; ++cycle) {
            Bytes keepalive = peer.Receive(kUdpKeepalive);
            ASSERT_FALSE(keepalive.empty()) << "cycle " << cycle;
            ++keepalives;
            uint32_t freePlaces = 0;
            ASSERT_TRUE(ReadKeepalive(keepalive.data(), keepalive.size(), &freePlaces));
            EXPECT_EQ(freePlaces, 15u);  // 16 slots, one taken, the peer reported none
            if (answers) peer.Send(KeepaliveBytes(0), host.Address());
            if (!answers && keepalives == 10) {
                EXPECT_FALSE(host.transport.IsPeerLost(0));
            }
            if (!answers && keepalives == 11) break;
            // Two waits of 251 ms before the next one.
            for (int wait = 0; wait < 2; ++wait) {
                clock.Advance(250);
                EXPECT_TRUE(peer.ReceiveAny(30).empty());
                clock.Advance(1);
            }
        }
        if (answers) {
            EXPECT_EQ(keepalives, 14);
            EXPECT_FALSE(host.transport.IsPeerLost(0));
            EXPECT_EQ(host.sink.Size(host.sink.dropped), 0u);
        } else {
            EXPECT_EQ(keepalives, 11);
            EXPECT_FALSE(peer.Receive(kUdpDisconnect).empty());
            ASSERT_TRUE(WaitUntil([&] { return host.sink.Size(host.sink.dropped) == 1; }));
            EXPECT_TRUE(host.transport.IsPeerLost(0));
            EXPECT_EQ(host.transport.GetPeerCount(), 0);
        }
    }
}

TEST(NetworkUdp, SilentHostFailsTheLinkAfter11KeepalivesEvery501Ms) {
    ClockedNode clocked;
    ASSERT_TRUE(clocked.Open());
    Node& joiner = *clocked.node;
    FakeClock& clock = clocked.clock;
    RawNode host;
    ConnectToRawHost(joiner, host, &clock);
    // 256 ms have passed since the keepalive loop began its 501 ms wait.
    clock.Advance(244);
    EXPECT_TRUE(host.Receive(kUdpKeepalive, 50).empty());
    for (int keepalive = 1; keepalive <= 11; ++keepalive) {
        clock.Advance(keepalive == 1 ? 1 : 500);
        if (keepalive > 1) {
            EXPECT_TRUE(host.Receive(kUdpKeepalive, 30).empty());
            clock.Advance(1);
        }
        ASSERT_FALSE(host.Receive(kUdpKeepalive).empty()) << keepalive;
        EXPECT_EQ(joiner.transport.GetState(), keepalive < 11 ? kUdpLinkConnected : kUdpLinkFailed);
    }
}

TEST(NetworkUdp, SingleCandidateIsProbedFor34PassesThenTheJoinFails) {
    ClockedNode clocked;
    ASSERT_TRUE(clocked.Open());
    Node& joiner = *clocked.node;
    FakeClock& clock = clocked.clock;
    RawNode silent;
    ASSERT_TRUE(joiner.Connect(silent.Address()));
    clock.WaitUntilSleeping(2);
    const uint16_t port = joiner.transport.GetBoundPort();
    int passes = 0;
    // Each pass sends one probe from the main socket whose hint is the port value + c.
    auto countPasses = [&] {
        for (;;) {
            SocketAddress from;
            Bytes datagram = silent.ReceiveAny(20, &from);
            if (datagram.empty()) return;
            PunchProbe probe;
            ASSERT_TRUE(ReadPunchProbe(datagram.data(), datagram.size(), &probe));
            EXPECT_EQ(probe.target, silent.Address());
            if (from.port == port && probe.portHint == static_cast<uint16_t>(port + passes)) {
                ++passes;
            }
        }
    };
    countPasses();
    for (int pass = 2; pass <= 34; ++pass) {
        EXPECT_EQ(joiner.transport.GetState(), kUdpLinkPunching);
        clock.Advance(CNetworkUDP::kProbePassMs, pass == 34 ? 1 : 0);
        countPasses();
    }
    EXPECT_EQ(passes, 34);
    EXPECT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkFailed; }));
    clock.Advance(CNetworkUDP::kProbePassMs * 4);
    EXPECT_TRUE(silent.Receive(kUdpPunchProbe, 50).empty());
}

TEST(NetworkUdp, JoinerGivesUpAfter102UnansweredJoinRequests) {
    ClockedNode clocked;
    ASSERT_TRUE(clocked.Open());
    Node& joiner = *clocked.node;
    FakeClock& clock = clocked.clock;
    RawNode host;
    const Bytes payload = {0, 0};
    PunchThroughToRawHost(joiner, host, &clock, payload);
    int requests = 0;
    for (int pass = 1; pass <= 102; ++pass) {
        clock.Advance(CNetworkUDP::kProbePassMs, pass == 102 ? 1 : 0);
        Bytes request = host.Receive(kUdpJoinRequest);
        ASSERT_FALSE(request.empty()) << pass;
        JoinRequest read;
        ASSERT_TRUE(ReadJoinRequest(request.data(), request.size(), &read));
        EXPECT_TRUE(CompareJoinIdentifier(kIdentifier, read.identifier));
        EXPECT_EQ(Bytes(read.payload, read.payload + read.payloadLength), payload);
        ++requests;
        // The last pass ends the thread, which the clock cannot wait for: poll.
        if (pass < 102) {
            EXPECT_EQ(joiner.transport.GetState(), kUdpLinkJoining);
        }
    }
    EXPECT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkFailed; }));
    EXPECT_EQ(requests, 102);
    clock.Advance(CNetworkUDP::kProbePassMs * 4);
    EXPECT_TRUE(host.Receive(kUdpJoinRequest, 50).empty());
}

TEST(NetworkUdp, OnlyTheNodeBeingJoinedCanAnswerTheJoiner) {
    ClockedNode clocked;
    ASSERT_TRUE(clocked.Open());
    Node& joiner = *clocked.node;
    FakeClock& clock = clocked.clock;
    RawNode host;
    RawNode stranger;
    ASSERT_TRUE(joiner.Connect(host.Address()));
    ASSERT_FALSE(host.Receive(kUdpPunchProbe).empty());
    clock.WaitUntilSleeping(2);

    stranger.Send(Signal(kUdpReachable), joiner.Address());
    ASSERT_TRUE(stranger.Flush(joiner.Address()));
    EXPECT_EQ(joiner.transport.GetState(), kUdpLinkPunching);
    host.Send(Signal(kUdpReachable), joiner.Address());
    ASSERT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkJoining; }));

    Redirect elsewhere;
    elsewhere.count = 1;
    elsewhere.addresses[0] = stranger.Address();
    uint8_t redirect[kUdpRedirectSize];
    WriteRedirect(redirect, elsewhere);
    stranger.Send(redirect, sizeof(redirect), joiner.Address());
    stranger.Send(AcceptBytes(1), joiner.Address());
    stranger.Send(Bytes{kUdpJoinRejected, 0, 0, 0, 0}, joiner.Address());
    ASSERT_TRUE(stranger.Flush(joiner.Address()));
    EXPECT_EQ(joiner.transport.GetState(), kUdpLinkJoining);
    EXPECT_EQ(joiner.sink.Size(joiner.sink.accepted), 0u);
    EXPECT_EQ(joiner.sink.Size(joiner.sink.rejected), 0u);

    host.Send(AcceptBytes(16), joiner.Address());
    ASSERT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkConnected; }));
    EXPECT_EQ(joiner.transport.GetHostAddress(), host.Address());
    clock.Advance(CNetworkUDP::kProbePassMs, 1);

    // Once connected, data only counts from the host; an accept no longer does anything.
    const Bytes packet = Data(kUdpDataToPeer, {1, 3});
    stranger.Send(packet, joiner.Address());
    stranger.Send(AcceptBytes(2), joiner.Address());
    ASSERT_TRUE(stranger.Flush(joiner.Address()));
    EXPECT_EQ(joiner.sink.Size(joiner.sink.data), 0u);
    host.Send(packet, joiner.Address());
    ASSERT_TRUE(WaitUntil([&] { return joiner.sink.Size(joiner.sink.data) == 1; }));
    EXPECT_EQ(joiner.sink.Size(joiner.sink.accepted), 1u);
}

TEST(NetworkUdp, RedirectFromTheJoinedNodeMovesTheJoinerOnUnlessItListsTheTarget) {
    ClockedNode clocked;
    ASSERT_TRUE(clocked.Open());
    Node& joiner = *clocked.node;
    FakeClock& clock = clocked.clock;
    RawNode host;
    RawNode room;
    RawNode decoy;
    ASSERT_TRUE(joiner.Connect(host.Address()));
    ASSERT_FALSE(host.Receive(kUdpPunchProbe).empty());
    clock.WaitUntilSleeping(2);

    // Taken, this one would make the decoy the target and the next redirect a stranger's.
    uint8_t message[kUdpRedirectSize];
    Redirect listsTarget;
    listsTarget.count = 2;
    listsTarget.addresses[0] = decoy.Address();
    listsTarget.addresses[1] = host.Address();
    host.Send(message, WriteRedirect(message, listsTarget), joiner.Address());
    Redirect toRoom;
    toRoom.count = 1;
    toRoom.addresses[0] = room.Address();
    host.Send(message, WriteRedirect(message, toRoom), joiner.Address());
    // The next pass probes the new target directly and through the node that redirected.
    Bytes direct;
    for (int pass = 0; pass < 5 && direct.empty(); ++pass) {
        clock.Advance(CNetworkUDP::kProbePassMs);
        direct = room.Receive(kUdpPunchProbe, 100);
    }
    ASSERT_FALSE(direct.empty());
    PunchProbe probe;
    ASSERT_TRUE(ReadPunchProbe(direct.data(), direct.size(), &probe));
    EXPECT_EQ(probe.target, room.Address());
    bool relayedProbe = false;
    for (Bytes datagram = host.Receive(kUdpPunchProbe, 200); !datagram.empty();
         datagram = host.Receive(kUdpPunchProbe, 50)) {
        ASSERT_TRUE(ReadPunchProbe(datagram.data(), datagram.size(), &probe));
        relayedProbe =
            relayedProbe || (probe.receiver == host.Address() && probe.target == room.Address());
    }
    EXPECT_TRUE(relayedProbe);
    room.Send(Signal(kUdpReachable), joiner.Address());
    ASSERT_TRUE(WaitUntil([&] { return joiner.transport.GetState() == kUdpLinkJoining; }));
    clock.Advance(CNetworkUDP::kProbePassMs);
    EXPECT_FALSE(room.Receive(kUdpJoinRequest).empty());
}

TEST(NetworkUdp, ProbesAreAnsweredDirectlyOrRelayedWithTheHintedPort) {
    Node node;
    ASSERT_TRUE(node.Open());
    RawNode prober;
    RawNode target;
    uint8_t probe[kUdpPunchProbeSize];

    WritePunchProbe(probe, {node.Address(), node.Address(), 7});
    prober.Send(probe, sizeof(probe), node.Address());
    EXPECT_FALSE(prober.Receive(kUdpReachable).empty());

    struct Case {
        uint16_t hint;
        uint16_t port;
    };
    const uint16_t observed = prober.Address().port;
    const Case cases[] = {{0, observed},
                          {5, static_cast<uint16_t>(observed + 5)},
                          {1023, static_cast<uint16_t>(observed + 1023)},
                          {1024, 1024},
                          {40000, 40000}};
    for (const Case& test : cases) {
        WritePunchProbe(probe, {node.Address(), target.Address(), test.hint});
        prober.Send(probe, sizeof(probe), node.Address());
        Bytes relay = target.Receive(kUdpPunchRelay);
        ASSERT_FALSE(relay.empty()) << test.hint;
        SocketAddress carried;
        ASSERT_TRUE(ReadPunchRelay(relay.data(), relay.size(), &carried));
        EXPECT_EQ(carried, Loopback(test.port)) << test.hint;
    }

    // A relay asks the node to answer the prober it names.
    uint8_t relay[kUdpPunchRelaySize];
    WritePunchRelay(relay, target.Address());
    prober.Send(relay, sizeof(relay), node.Address());
    EXPECT_FALSE(target.Receive(kUdpReachable).empty());
}

TEST(NetworkUdp, RelayedProbesCannotFloodAThirdParty) {
    ClockedNode clocked;
    ASSERT_TRUE(clocked.Open());
    Node& node = *clocked.node;
    RawNode attacker;
    RawNode victim;
    uint8_t probe[kUdpPunchProbeSize];
    WritePunchProbe(probe, {node.Address(), victim.Address(), 0});
    uint8_t relay[kUdpPunchRelaySize];
    WritePunchRelay(relay, victim.Address());
    for (int i = 0; i < 100; ++i) {
        attacker.Send(probe, sizeof(probe), node.Address());
        attacker.Send(relay, sizeof(relay), node.Address());
    }
    // The test clock stands still, so no refill: one burst for the victim's address.
    const int burst = static_cast<int>(RelayRateLimiter::kBurstPerAddress);
    EXPECT_EQ(victim.Count(burst), burst);
}

TEST(NetworkUdp, JoinAnswersToOneSourceAreRateLimited) {
    // A full host redirects; a stranger repeating the public identifier must not get a
    // redirect (larger than its request) for every datagram it sends.
    ClockedNode clocked;
    ASSERT_TRUE(clocked.Open());
    Node& host = *clocked.node;
    host.transport.SetMaxPeers(1);
    RawNode peer;
    ASSERT_FALSE(JoinAsRawPeer(host, peer).empty());
    // The host's socket takes the keepalive before the requests sent after it.
    peer.Send(KeepaliveBytes(4), host.Address());
    RawNode stranger;
    for (int i = 0; i < 100; ++i) stranger.Send(JoinRequestBytes(kIdentifier), host.Address());
    // The test clock stands still: one burst for 127.0.0.1, of which the peer's join took one.
    const int burst = static_cast<int>(JoinAnswerBudget::kBurst) - 1;
    EXPECT_EQ(stranger.Count(burst, kUdpRedirect), burst);
}

TEST(NetworkUdp, DataFromStrangersIsIgnoredAndOversizedDatagramsDropped) {
    Node host;
    ASSERT_TRUE(host.Open());
    RawNode peer;
    RawNode stranger;
    ASSERT_FALSE(JoinAsRawPeer(host, peer).empty());

    stranger.Send(Data(kUdpDataToHost, {1, 3}), host.Address());
    peer.Send(Data(kUdpDataToPeer, {1, 3}), host.Address());  // host-bound data only
    peer.Send(Bytes{kUdpDataToHost}, host.Address());         // no packet
    Bytes largest(kUdpMaxDatagramSize, 0x33);
    largest[0] = kUdpDataToHost;
    Bytes tooLarge(kUdpReceiveBufferSize, 0x44);
    tooLarge[0] = kUdpDataToHost;
    peer.Send(tooLarge, host.Address());
    peer.Send(largest, host.Address());
    ASSERT_TRUE(stranger.Flush(host.Address()));
    ASSERT_TRUE(peer.Flush(host.Address()));
    ASSERT_EQ(host.sink.Size(host.sink.data), 1u);
    EXPECT_EQ(host.sink.data[0].bytes.size(), kUdpMaxGamePacketSize);
    EXPECT_EQ(host.sink.data[0].bytes[0], 0x33);
}

TEST(NetworkUdp, DisconnectFromTheHostStartsJoiningAgainWithTheStoredPayload) {
    Node joiner;
    ASSERT_TRUE(joiner.Open());
    RawNode host;
    const Bytes payload = {1, 3, 'b', 'o', 'b'};
    ConnectToRawHost(joiner, host, nullptr, payload);
    host.Send(Signal(kUdpDisconnect), joiner.Address());
    ASSERT_FALSE(host.Receive(kUdpPunchProbe).empty());
    host.Send(Signal(kUdpReachable), joiner.Address());
    Bytes request = host.Receive(kUdpJoinRequest);
    ASSERT_FALSE(request.empty());
    JoinRequest read;
    ASSERT_TRUE(ReadJoinRequest(request.data(), request.size(), &read));
    EXPECT_EQ(Bytes(read.payload, read.payload + read.payloadLength), payload);
}

// A closing host tells its peers it leaves; a peer that probes it back at once (a rejoin) while
// it is still closing gets no answer, so the rejoin runs out instead of joining a host that
// is gone.
TEST(NetworkUdp, AClosingHostAnswersNoProbe) {
    Node host;
    ASSERT_TRUE(host.Open());
    RawNode peer;
    ASSERT_FALSE(JoinAsRawPeer(host, peer).empty());
    bool told = false;
    Bytes answer;
    host.sink.onDropped = [&](int) {
        told = !peer.Receive(kUdpDisconnect).empty();
        uint8_t probe[kUdpPunchProbeSize];
        const SocketAddress at = host.Address();
        peer.Send(probe, WritePunchProbe(probe, {at, at, 0}), at);
        answer = peer.Receive(kUdpReachable, 200);
    };
    host.transport.Close();
    EXPECT_TRUE(told);
    EXPECT_TRUE(answer.empty());
}

// A clock on which no sleep ends by itself: a sleep that can be woken ends when woken, and
// Release ends every sleep, whatever the test found.
class StoppedClock : public IClock {
  public:
    uint32_t NowMs() override { return 1000; }
    void SleepMs(uint32_t) override {
        std::unique_lock<std::mutex> lock(mutex_);
        ++sleepers_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
    }
    void SleepMsUnlessWoken(uint32_t, platform::AutoResetEvent* wake) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (released_) return;
            wake_ = wake;
            ++sleepers_;
        }
        changed_.notify_all();
        wake->Wait();
    }
    // The bound is far beyond any machine's delay: it only keeps a broken transport from
    // hanging the test.
    bool WaitUntilSleeping() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return sleepers_ > 0; });
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        if (wake_) wake_->Set();
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int sleepers_ = 0;
    bool released_ = false;
    platform::AutoResetEvent* wake_ = nullptr;
};

// Leaving hosting is a step of the menu's frame: Close wakes the keepalive thread instead of
// waiting for its sleep to end.
TEST(NetworkUdp, CloseWakesTheKeepaliveThreadFromItsSleep) {
    StoppedClock clock;
    Node host(&clock);
    ASSERT_TRUE(host.Open());
    ASSERT_TRUE(clock.WaitUntilSleeping());
    auto closed = std::async(std::launch::async, [&] { host.transport.Close(); });
    const bool closedWhileAsleep =
        closed.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    clock.Release();
    closed.wait();
    EXPECT_TRUE(closedWhileAsleep);
}

TEST(NetworkUdp, ConnectRefusesAnUnknownNameAndASecondJoin) {
    Node joiner;
    ASSERT_TRUE(joiner.Open());
    EXPECT_FALSE(joiner.transport.Connect("no-such-host.invalid", 10800, nullptr, 0));
    EXPECT_EQ(joiner.transport.GetState(), kUdpLinkIdle);
    EXPECT_FALSE(joiner.transport.Connect(nullptr, 0, nullptr, 0));  // nothing to reuse
    RawNode host;
    ASSERT_TRUE(joiner.Connect(host.Address()));
    EXPECT_FALSE(joiner.Connect(host.Address()));
    joiner.transport.DisconnectAll();
    EXPECT_EQ(joiner.transport.GetState(), kUdpLinkIdle);

    Node closed;
    EXPECT_FALSE(closed.Connect(host.Address()));
}

TEST(NetworkUdp, OpeningAPortInUseFails) {
    Node first;
    ASSERT_TRUE(first.Open());
    const int references = WinsockReferenceCount();
    CNetworkUDP second;
    second.SetBindAddress(platform::kIpv4Loopback);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(second.Open(kIdentifier, first.transport.GetBoundPort()));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("Winsock-Error:00098 bindに失敗しました"), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
    EXPECT_EQ(WinsockReferenceCount(), references);
}

TEST(NetworkUdp, PeerDroppedIsReportedOutsideThePeerLock) {
    Node host;
    ASSERT_TRUE(host.Open());
    RawNode peer;
    ASSERT_FALSE(JoinAsRawPeer(host, peer).empty());
    // Another thread asks for the peer lock while the sink is being told: it must not wait
    // for the call to return.
    std::atomic<bool> lockFree = false;
    host.sink.onDropped = [&](int dropped) {
        std::thread other([&] {
            host.transport.IsPeerLost(dropped);
            lockFree = true;
        });
        WaitUntil([&] { return lockFree.load(); });
        other.join();
    };
    host.transport.DisconnectPeer(0);
    EXPECT_TRUE(lockFree);
    EXPECT_FALSE(peer.Receive(kUdpDisconnect).empty());
}

}  // namespace
