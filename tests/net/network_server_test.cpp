// The host's frame numbering, lead limit, delay estimate, release rule and join decisions,
// over an in-memory link.
#include "net/network_server.h"

#include <gtest/gtest.h>

#include "devtools/net/memory_link.h"
#include "net_match_harness.h"

namespace {

using Words = std::deque<uint16_t>;

// Looks at the newest waiting input packet without taking it. With none waiting the result is a
// default packet, so a test that empties the link must send again before it looks.
CDPP_INPUT LastInputPacket(const MemoryLink& link) {
    CDPP_INPUT packet;
    const std::vector<MemoryLink::Datagram> waiting = link.Waiting(kPacketInput);
    if (!waiting.empty()) packet.Parse(waiting.back().bytes.data(), waiting.back().bytes.size());
    return packet;
}

// What the client sends: its one held word and the newest host frame it has received. That number
// decides how far ahead the host may go on numbering.
CDPP_INPUT Confirmation(uint32_t frame, uint16_t word, uint8_t scene = kNetSceneBattle) {
    CDPP_INPUT packet;
    packet.frame = frame;
    packet.scene = scene;
    packet.inputs = {word};
    return packet;
}

// A host whose client has announced the battle scene; the host then enters it.
struct LoneHost {
    // Slot 0 is the player's. Its scene packet is handed over before the host enters, so Enter
    // needs no wire and only repeats SyncScene until it succeeds.
    LoneHost() {
        host.SetOwnName("hana", true);
        host.Setup(&input, &binding);
        const uint8_t scene[] = {kPacketScene, kNetSceneBattle};
        host.OnPeerData(0, scene, sizeof(scene));
    }
    bool Enter() {
        for (int round = 0; round < 10; ++round) {
            if (host.SyncScene(kNetSceneBattle)) return true;
        }
        return false;
    }
    uint32_t Frame() { return LastInputPacket(link).frame; }

    FakeClock clock;
    MemoryLink link;
    CNetworkServer host{&link, &clock};
    TestInput input;
    InputBinding binding;
};

TEST(NetworkServer, DelayIsTheRequestedDelayPlusTheAverageLeadUpToTen) {
    struct Case {
        int8_t requested;
        uint32_t sum;
        uint32_t samples;
        int8_t delay;
    };
    // 19 / 10 gives 1, so a requested 2 becomes 3. The sums 4 + 8 and 8 + 9 go past ten and are
    // cut to 10.
    const Case cases[] = {
        {4, 3 * 50, 50, 7}, {4, 8 * 50, 50, 10}, {1, 50, 50, 2}, {2, 19, 10, 3},  // integer average
        {0, 0, 5, 0},       {8, 9 * 7, 7, 10},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CNetworkServer::DelayFor(test.requested, test.sum, test.samples), test.delay)
            << int{test.requested} << " + " << test.sum << "/" << test.samples;
    }
}

TEST(NetworkServer, PrefillsItsDelayThenReleasesOnePairPerFrameTwoFramesBehind) {
    LoneHost lone;
    lone.input.Hold(0x11);
    ASSERT_TRUE(lone.Enter());
    EXPECT_EQ(lone.Frame(), 2u);  // delay 2: two pairs numbered before the phase starts
    // Entering the scene reset the held counters: the first two pairs carry word 0.
    std::vector<uint16_t> held = {0, 0};
    for (uint16_t frame = 3; frame < 60; ++frame) {
        // The client confirms every frame at once.
        lone.host.OnInput(Confirmation(frame - 1, 0x20));
        // Frames 3 to 59 each get a different word, from 0x030 to 0x3B0, so a release that is one
        // frame off is noticed.
        const uint16_t word = static_cast<uint16_t>((frame % 64) << 4);  // buttons
        lone.input.Hold(word);
        lone.host.SendInput();
        held.push_back(word);
        ASSERT_EQ(lone.Frame(), frame);
        ASSERT_TRUE(lone.host.AdvanceFrame()) << frame;
        // Frame numbers start at 1 and the list at 0, so held[frame - 3] is the word of frame - 2.
        // When frame 5 is numbered, frame 3 with 0x030 is released.
        EXPECT_EQ(lone.host.GetPlayerInput(0)->GetExternalWord(), held[frame - 3]) << frame;
        EXPECT_FALSE(lone.host.AdvanceFrame()) << frame;
        EXPECT_EQ(lone.host.GetDelay(), 2);
    }
}

TEST(NetworkServer, StopsNumberingSixFramesAheadAtDelayTwoAndResumesOnAConfirmation) {
    LoneHost lone;
    ASSERT_TRUE(lone.Enter());
    uint32_t frame = lone.Frame();
    for (int i = 0; i < 200; ++i) {
        lone.host.OnInput(Confirmation(frame, 0));
        lone.host.SendInput();
        frame = lone.Frame();
    }
    ASSERT_EQ(lone.host.GetDelay(), 2);
    // The last round confirmed this frame before it numbered the next, so the confirmation below
    // is a repeat. Twenty sends then number five more frames, up to confirmed + 6, and the other
    // fifteen only send again.
    const uint32_t confirmed = frame - 1;
    lone.host.OnInput(Confirmation(confirmed, 0));
    for (int i = 0; i < 20; ++i) lone.host.SendInput();
    EXPECT_EQ(lone.Frame(), confirmed + 6);
    EXPECT_EQ(lone.host.GetDelay(), 2);
    // Still resent every frame while it waits.
    lone.link.Take();
    lone.host.SendInput();
    ASSERT_EQ(lone.link.Waiting(kPacketInput).size(), 1u);
    EXPECT_EQ(lone.Frame(), confirmed + 6);
    lone.host.OnInput(Confirmation(confirmed + 1, 0));
    lone.host.SendInput();
    EXPECT_EQ(lone.Frame(), confirmed + 7);
}

TEST(NetworkServer, InputPacketCarriesExactlyTheFramesNotYetConfirmed) {
    LoneHost lone;
    lone.input.Hold(0x001);
    ASSERT_TRUE(lone.Enter());  // frames 1 and 2
    // Frames 1 and 2 are confirmed and leave the packet. Client word 0x200 is used for frames 3, 4
    // and 5 alike, since no newer word arrives.
    lone.host.OnInput(Confirmation(2, 0x200));
    for (uint16_t word : {0x030, 0x040, 0x050}) {
        lone.input.Hold(word);
        lone.host.SendInput();
    }
    const CDPP_INPUT packet = LastInputPacket(lone.link);
    EXPECT_EQ(packet.frame, 5u);
    EXPECT_EQ(packet.scene, kNetSceneBattle);
    EXPECT_EQ(packet.inputs, (Words{0x050, 0x200, 0x040, 0x200, 0x030, 0x200}));
}

TEST(NetworkServer, ATapBetweenTwoNumberedFramesReachesTheNextOne) {
    constexpr uint16_t kButton1 = 0x010, kButton2 = 0x020, kLeft = 0x004;
    LoneHost lone;
    ASSERT_TRUE(lone.Enter());
    uint32_t frame = lone.Frame();
    for (int i = 0; i < 200; ++i) {
        lone.host.OnInput(Confirmation(frame, 0));
        lone.host.SendInput();
        frame = lone.Frame();
    }
    // Six frames ahead of the client the host waits; the player taps button 1 meanwhile.
    for (int i = 0; i < 20; ++i) lone.host.SendInput();
    frame = lone.Frame();
    lone.input.Hold(kButton1);
    // No frame is numbered here, but SendInput still has to note the tap, because the button is up
    // again at the next call.
    lone.host.SendInput();
    lone.input.Hold(kLeft);
    lone.host.SendInput();
    ASSERT_EQ(lone.Frame(), frame);
    // The client taps button 2 between two numbered frames and then holds only a direction.
    lone.host.OnInput(Confirmation(frame - 5, kButton2));
    // Both packets confirm the same frame, which makes room for one new frame. The second one's
    // word is taken as well, although it confirms nothing new.
    lone.host.OnInput(Confirmation(frame - 5, kLeft));
    lone.host.SendInput();
    ASSERT_EQ(lone.Frame(), frame + 1);
    // A tap is combined with the word held now: 0x010 | 0x004 is 0x014 for the host, 0x020 | 0x004
    // is 0x024 for the client.
    EXPECT_EQ(LastInputPacket(lone.link).inputs.front(), kButton1 | kLeft);
    EXPECT_EQ(LastInputPacket(lone.link).inputs[1], kButton2 | kLeft);
    // The taps were one frame's: the next frame has the words as they are held.
    lone.host.OnInput(Confirmation(frame - 4, kLeft));
    lone.host.SendInput();
    ASSERT_EQ(lone.Frame(), frame + 2);
    EXPECT_EQ(LastInputPacket(lone.link).inputs.front(), kLeft);
    EXPECT_EQ(LastInputPacket(lone.link).inputs[1], kLeft);
}

TEST(NetworkServer, InputOfAnotherSceneOrAnUnnumberedFrameIsIgnored) {
    LoneHost lone;
    ASSERT_TRUE(lone.Enter());
    // Frames 1 and 2 exist at this point. Had either packet been taken, the next one would lack
    // the confirmed frames or carry 0x100 as the client word.
    lone.host.OnInput(Confirmation(2, 0x100, kNetSceneSelect));  // another scene
    lone.host.OnInput(Confirmation(9, 0x100));                   // not numbered yet
    lone.input.Hold(0);
    lone.host.SendInput();
    const CDPP_INPUT packet = LastInputPacket(lone.link);
    // Nothing was confirmed and no client word arrived: frames 3, 2 and 1 with word 0.
    EXPECT_EQ(packet.inputs, (Words{0, 0, 0, 0, 0, 0}));
}

TEST(NetworkServer, JoinDecisions) {
    struct Case {
        const char* name;
        bool spectating;
        bool playerJoined;
        int slot;
        bool play;
        int nameLength;  // -1: the name's own
        int decision;
        uint32_t code;
    };
    const uint32_t refused = CNetworkServer::kRefused;
    // A player is taken with 16 when watching is allowed and with 0 when it is not; a spectator is
    // taken with 17. A refused spectator gets 1 if only the player is missing and 0 if watching is
    // off. The length byte is signed, so 200 reads as -56, and a name of 32 would leave no room
    // for the ending zero in its 32 bytes.
    const Case cases[] = {
        {"player, watchable", true, false, 0, true, -1, kJoinTake, 16},
        {"player, not watchable", false, false, 0, true, -1, kJoinTake, 0},
        {"second player", true, true, 0, true, -1, kJoinRefuse, refused},
        {"watcher before a match", true, false, 0, false, -1, kJoinRefuse, 1},
        {"watcher, no watching", false, false, 0, false, -1, kJoinRefuse, 0},
        {"empty name", true, false, 0, true, 0, kJoinRefuse, refused},
        {"name of 32", true, false, 0, true, 32, kJoinRefuse, refused},
        {"negative name length", true, false, 0, true, 200, kJoinRefuse, refused},
        {"player on a spectator slot", true, true, 1, true, -1, kJoinRefuse, refused},
        {"spectator, no watching", false, true, 1, false, -1, kJoinRefuse, 0},
        {"spectator before a player", true, false, 1, false, -1, kJoinRefuse, 1},
        {"spectator", true, true, 1, false, -1, kJoinTake, 17},
    };
    for (const Case& test : cases) {
        MemoryLink link;
        CNetworkServer host(&link);
        host.SetOwnName("hana", test.spectating);
        uint32_t code = 0;
        const uint8_t* reply = nullptr;
        uint16_t replyLength = 0;
        // The first player goes through a real join on slot 0, because the later decisions depend
        // on what the host recorded then.
        if (test.playerJoined) {
            const auto first = MakeJoinPayload(true, "kiri");
            ASSERT_EQ(host.OnJoinRequest(0, &code, first.data(), 40, &reply, &replyLength),
                      kJoinTake);
        }
        auto payload = MakeJoinPayload(test.play, "momo");
        if (test.nameLength >= 0) payload[1] = static_cast<uint8_t>(test.nameLength);
        code = 12345;
        EXPECT_EQ(host.OnJoinRequest(test.slot, &code, payload.data(), 40, &reply, &replyLength),
                  test.decision)
            << test.name;
        EXPECT_EQ(code, test.code) << test.name;
        if (test.decision == kJoinTake) {
            ASSERT_EQ(replyLength, kJoinReplyBlockSize) << test.name;
            EXPECT_STREQ(reinterpret_cast<const char*>(reply), "hana");
            // Byte 32 holds the player's name: the newcomer's own when a player joins, the one
            // already there when a spectator does.
            EXPECT_STREQ(reinterpret_cast<const char*>(reply) + 32,
                         test.playerJoined ? "kiri" : "momo");
        }
    }
}

TEST(NetworkServer, ALostClientIsDroppedAndEndsTheGame) {
    MemoryLink link;
    CNetworkServer host(&link);
    EXPECT_FALSE(host.IsDisconnected());
    link.lostPeers.insert(0);
    // IsDisconnected is more than a query: when the player is lost it also disconnects slot 0 on
    // the link.
    EXPECT_TRUE(host.IsDisconnected());
    EXPECT_EQ(link.disconnected, std::vector<int>{0});
}

TEST(NetworkServer, SpectatorSlotsMayOnlyAskForInputs) {
    LoneHost lone;
    ASSERT_TRUE(lone.Enter());
    const int8_t delay = lone.host.GetDelay();
    // A delay, a terminate and a scene from a spectator's slot change nothing.
    const std::vector<std::vector<uint8_t>> packets = {
        {kPacketDelay, 9}, {kPacketTerminate}, {kPacketScene, 3}, {kPacketReqInfo}};
    for (const auto& packet : packets) {
        lone.host.OnPeerData(1, packet.data(), static_cast<uint32_t>(packet.size()));
    }
    // The peer scene still comes from slot 0, so a spectator cannot move the players out of their
    // scene, and its request for the settings gets no answer.
    EXPECT_EQ(lone.host.GetPeerScene(), kNetSceneBattle);
    lone.host.UpdateDelay(0);
    EXPECT_EQ(lone.host.GetDelay(), delay);
    EXPECT_TRUE(lone.link.Waiting(kPacketAckInfo).empty());
}

}  // namespace
