// A stranger who knows the addresses of a host and its client sends them every game packet
// there is; nothing of the match may change. The same packets from the real peer do.
#include <gtest/gtest.h>

#include "net/network_client.h"
#include "net/network_server.h"
#include "net/udp_message.h"
#include "net_test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Serialized(const IPacket& packet) {
    uint8_t buffer[kPacketSendBufferSize];
    const int length = packet.Serialize(buffer, sizeof(buffer));
    return Bytes(buffer, buffer + (length > 0 ? length : 0));
}

std::vector<Bytes> EveryPacket() {
    CDPP_SCENE scene;
    scene.scene = kNetSceneBattle;
    CDPP_SCENE_ACK ack;
    ack.scene = kNetSceneBattle;
    CDPP_INPUT input;
    input.frame = 1;
    input.scene = kNetSceneBattle;
    input.inputs = {0x10, 0x20};
    CDPP_ACK_INFO info;
    info.matchId = 7;
    CDPP_DELAY delay;
    delay.delay = 8;
    CDPP_REPLAY replay;
    replay.endIndex = 2;
    replay.inputs = {1, 2};
    CDPP_REQ_REPLAY request;
    return {Serialized(scene),
            Serialized(ack),
            Serialized(input),
            Serialized(info),
            Serialized(CDPP_REQ_INFO()),
            Serialized(delay),
            Serialized(CDPP_TERMINATE()),
            Serialized(replay),
            Serialized(request)};
}

Bytes Wrapped(uint8_t type, const Bytes& packet) {
    Bytes datagram = {type};
    datagram.insert(datagram.end(), packet.begin(), packet.end());
    return datagram;
}

TEST(StrangerDatagrams, ChangeNoMatchState) {
    CNetworkUDP hostLink;
    CNetworkUDP clientLink;
    hostLink.SetBindAddress(platform::kIpv4Loopback);
    clientLink.SetBindAddress(platform::kIpv4Loopback);
    CNetworkServer host(&hostLink);
    CNetworkClient client(&clientLink);
    host.SetOwnName("hana", true);
    const JoinIdentifier identifier = TestIdentifier(0x21);
    ASSERT_TRUE(hostLink.Open(identifier, 0));
    ASSERT_TRUE(clientLink.Open(identifier, 0));
    hostLink.SetMaxPeers(1);
    const auto payload = MakeJoinPayload(true, "kiri");
    ASSERT_TRUE(clientLink.Connect("127.0.0.1", hostLink.GetBoundPort(), payload.data(),
                                   static_cast<uint16_t>(payload.size())));
    ASSERT_TRUE(WaitUntil([&] { return clientLink.GetState() == kUdpLinkConnected; }));

    RawNode stranger;
    for (const Bytes& packet : EveryPacket()) {
        for (uint8_t type : {kUdpDataToHost, kUdpDataToPeer}) {
            stranger.Send(Wrapped(type, packet), Loopback(hostLink.GetBoundPort()));
            stranger.Send(Wrapped(type, packet), Loopback(clientLink.GetBoundPort()));
        }
    }
    // Each side's socket takes the stranger's datagrams before its peer's scene packet sent
    // after them: once each has seen that, it has seen them all, however slow the machine.
    const Bytes scene = EveryPacket()[0];
    clientLink.SendToHost(scene.data(), static_cast<uint32_t>(scene.size()), 0, nullptr);
    hostLink.SendToPeer(0, scene.data(), static_cast<uint32_t>(scene.size()), 0, nullptr);
    ASSERT_TRUE(WaitUntil([&] {
        return host.GetPeerScene() == kNetSceneBattle && client.GetPeerScene() == kNetSceneBattle;
    }));
    for (CNetworkBase* node :
         {static_cast<CNetworkBase*>(&host), static_cast<CNetworkBase*>(&client)}) {
        EXPECT_EQ(node->GetMatchId(), 0);
        EXPECT_EQ(node->GetInputLogSize(), 0u);
        EXPECT_EQ(node->GetDroppedPackets(), 0u);
    }
    EXPECT_EQ(host.GetDelay(), 1);
    EXPECT_EQ(client.GetDelay(), 1);
    // No terminate reached either: the client asks first, since the host's own answer
    // sends one to the client.
    EXPECT_FALSE(client.FinishInputPhase());
    EXPECT_FALSE(host.FinishInputPhase());
    clientLink.Close();
    hostLink.Close();
}

}  // namespace
