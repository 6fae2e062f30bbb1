// The joining side: the player's and the spectator's release rules, the input packets from
// the host, input runs from the node above, replay requests and join decisions.
#include "net/network_client.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "battle/replay/replay_recorder.h"
#include "devtools/net/memory_link.h"
#include "net_match_harness.h"

namespace {

// Frame f carries host word f and client word f + 100, so a released word tells which frame it
// came from: HostPacket(4, 4) holds 4, 104, 3, 103, 2, 102, 1, 101. The count must not exceed the
// newest frame, because the unsigned end of the loop would wrap and leave the packet without
// words.
CDPP_INPUT HostPacket(uint32_t frame, uint32_t frames, uint8_t scene = kNetSceneBattle) {
    CDPP_INPUT packet;
    packet.frame = frame;
    packet.scene = scene;
    // Newest frame first: host word, client word.
    for (uint32_t f = frame; f > frame - frames; --f) {
        packet.inputs.push_back(static_cast<uint16_t>(f & 0x3FF));
        packet.inputs.push_back(static_cast<uint16_t>((f + 100) & 0x3FF));
    }
    return packet;
}

// The bytes not written here are zero and end both names; the second name starts at byte 32. Bit 0
// of the code makes the client a spectator: 16 gives a player, 17 a spectator.
void Accept(CNetworkClient& client, uint32_t code) {
    uint8_t reply[kJoinReplyBlockSize] = {'h', 'a', 'n', 'a'};
    std::memcpy(reply + 32, "kiri", 4);
    client.OnJoinAccepted(code, reply, sizeof(reply));
}

// A playing client in the battle scene, fed by hand.
struct LoneClient {
    // The host's scene has to be announced before SyncScene, because a scene is entered only when
    // both sides name it. With the announcement in place a single call is enough.
    LoneClient() {
        Accept(client, 16);
        client.Setup(&input, &binding);
        const uint8_t scene[] = {kPacketScene, kNetSceneBattle};
        client.OnServerData(scene, sizeof(scene));
        client.SyncScene(kNetSceneBattle);
    }
    // Queues pairs through a packet from the host.
    void Queue(uint32_t pairs) {
        // The running frame number makes each packet cover just the new pairs: Queue(4) twice
        // sends frames 4 to 1, then 8 to 5.
        frame += pairs;
        client.OnInput(HostPacket(frame, pairs));
    }
    // One game frame: the frames released.
    int GameFrame() {
        // Calls AdvanceFrame until it returns false, which ends the game frame. The limit of 100
        // keeps a release rule that does not stop from hanging the test; the comparison then fails
        // instead.
        int released = 0;
        while (client.AdvanceFrame()) {
            ++released;
            if (released > 100) break;
        }
        return released;
    }

    FakeClock clock;
    MemoryLink link;
    CNetworkClient client{&link, &clock};
    TestInput input;
    InputBinding binding;
    uint32_t frame = 0;
};

TEST(NetworkClient, PlayerReleaseRules) {
    struct Case {
        const char* name;
        int delay;
        uint32_t queued;
        uint32_t arrivingAfterFirst;  // pairs that arrive after the first game frame
        std::vector<int> released;    // per game frame
    };
    // In the dry row the first game frame finds nothing, four pairs arrive, and the next two
    // frames still release none; then 2 and 1 leave one pair waiting. With ten pairs at delay 0,
    // five frames of two empty the queue.
    const Case cases[] = {
        {"four queued at delay 2", 2, 4, 0, {2, 1, 0, 1, 0}},
        {"two queued at delay 2", 2, 2, 0, {1, 0, 1, 0, 0}},
        {"dry at delay 2 pauses two game frames", 2, 0, 4, {0, 0, 0, 2, 1}},
        {"never more than two per game frame", 0, 10, 0, {2, 2, 2, 2, 2}},
        {"delay 0 plays one queued pair", 0, 1, 0, {1, 0, 0}},
    };
    for (const Case& test : cases) {
        LoneClient lone;
        lone.client.UpdateDelay(test.delay);
        // With nothing queued no packet is delivered at all, rather than an empty one for frame 0.
        if (test.queued) lone.Queue(test.queued);
        std::vector<int> released;
        for (size_t frame = 0; frame < test.released.size(); ++frame) {
            released.push_back(lone.GameFrame());
            if (frame == 0 && test.arrivingAfterFirst) lone.Queue(test.arrivingAfterFirst);
        }
        EXPECT_EQ(released, test.released) << test.name;
    }
}

TEST(NetworkClient, ReleasedPairsAreTheHostsInFrameOrder) {
    LoneClient lone;
    lone.client.UpdateDelay(0);
    lone.Queue(3);
    std::vector<std::pair<uint16_t, uint16_t>> released;
    // Three game frames are enough for three pairs at delay 0. The words are read right after each
    // AdvanceFrame, since the next release replaces them.
    for (int frame = 0; frame < 3; ++frame) {
        while (lone.client.AdvanceFrame()) {
            released.emplace_back(lone.client.GetPlayerInput(0)->GetExternalWord(),
                                  lone.client.GetPlayerInput(1)->GetExternalWord());
        }
    }
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {{1, 101}, {2, 102}, {3, 103}};
    EXPECT_EQ(released, expected);
}

TEST(NetworkClient, HostPacketsThatCannotBeUsedAreIgnored) {
    struct Case {
        const char* name;
        CDPP_INPUT packet;
    };
    CDPP_INPUT shortOfWords = HostPacket(4, 4);
    // Four frames need eight words. The one cut off is the client word of frame 1, so the packet
    // no longer reaches back in full to the first frame the client waits for.
    shortOfWords.inputs.resize(7);
    CDPP_INPUT farAhead = HostPacket(1000000, 1);
    const Case cases[] = {
        {"another scene", HostPacket(2, 2, kNetSceneSelect)},
        {"fewer words than frames", shortOfWords},
        {"far ahead", farAhead},
    };
    for (const Case& test : cases) {
        LoneClient lone;
        lone.client.UpdateDelay(0);
        lone.client.OnInput(test.packet);
        EXPECT_EQ(lone.GameFrame(), 0) << test.name;
        // A later complete packet is still taken from frame 1.
        lone.client.OnInput(HostPacket(1, 1));
        // The results are not checked, because a call may release nothing. What counts is that
        // host word 1 comes out, which it would not if the ignored packet had moved the client
        // past frame 1.
        lone.client.AdvanceFrame();
        lone.client.AdvanceFrame();
        lone.client.AdvanceFrame();
        EXPECT_EQ(lone.client.GetPlayerInput(0)->GetExternalWord(), 1) << test.name;
    }
}

TEST(NetworkClient, InputPacketCarriesOneWordAndConfirmsTheNewestFrame) {
    LoneClient lone;
    // Five pairs are received and none is released, so the frame 5 expected below is the newest
    // one received, not the newest one played.
    lone.Queue(5);
    lone.link.Take();
    lone.input.Hold(0x2A5);
    lone.client.SendInput();
    lone.input.Hold(0x0F0);
    lone.client.SendInput();
    // The second replaced the first while it waited.
    const std::vector<MemoryLink::Datagram> sent = lone.link.Waiting(kPacketInput);
    ASSERT_EQ(sent.size(), 1u);
    CDPP_INPUT packet;
    ASSERT_TRUE(packet.Parse(sent[0].bytes.data(), sent[0].bytes.size()));
    EXPECT_EQ(packet.frame, 5u);
    EXPECT_EQ(packet.scene, kNetSceneBattle);
    EXPECT_EQ(packet.inputs, std::deque<uint16_t>{0x0F0});
    EXPECT_EQ(sent[0].lifetime, kInputLifetimeMs);
}

TEST(NetworkClient, ShiftDigitDelayGoesToTheHostAndSetsTheRequestedDelay) {
    // Shift with digit key n asks for delay n - 1.
    for (int digit = 1; digit <= 9; ++digit) {
        LoneClient lone;
        lone.link.Take();
        lone.client.UpdateDelay(digit - 1);
        EXPECT_EQ(lone.client.GetDelay(), digit - 1);
        const auto sent = lone.link.Waiting(kPacketDelay);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].bytes,
                  (std::vector<uint8_t>{kPacketDelay, static_cast<uint8_t>(digit - 1)}));
        EXPECT_EQ(sent[0].lifetime, 0u);
    }
    // The host takes it as its requested delay: with the client a frame behind, 4 + 1.
    NetMatch match;
    match.Join();
    match.client.UpdateDelay(4);
    ASSERT_TRUE(match.EnterScene(kNetSceneBattle));
    for (int frame = 0; frame < 30; ++frame) {
        match.Frame(match.host, match.hostInput, 0);
        match.Frame(match.client, match.clientInput, 0);
        match.wire.Pump();
    }
    // The lower bound is the requested 4 plus an average lead of at least 1; the upper bound is
    // the cap the host puts on its delay.
    EXPECT_GE(match.host.GetDelay(), 5);
    EXPECT_LE(match.host.GetDelay(), 10);
}

// A spectator with a recorder whose queue the test fills; the battle takes two words per
// frame it plays.
struct LoneSpectator {
    // Push fills the recorder's queue directly, so the release rules can be tested without any
    // input run from the node above.
    LoneSpectator() {
        Accept(spectator, 17);
        spectator.Setup(&input, &binding);
        spectator.SetRecorder(&recorder);
        recorder.Reset(1, 4);
        MatchSettings settings;
        recorder.StoreMatchSettings(0, settings);
    }
    void Push(int words) {
        for (int i = 0; i < words; ++i) recorder.PushInput(static_cast<uint16_t>(i));
    }
    int GameFrame() {
        int played = 0;
        // The two pops take the place of the battle reading one frame. They are needed because the
        // release rule looks at how many words still wait.
        while (spectator.AdvanceFrame() && played < 1000) {
            uint16_t word = 0;
            recorder.PopInput(&word);
            recorder.PopInput(&word);
            ++played;
        }
        return played;
    }

    FakeClock clock;
    MemoryLink link;
    CNetworkClient spectator{&link, &clock};
    ReplayRecorder recorder;
    TestInput input;
    InputBinding binding;
};

TEST(NetworkClient, SpectatorReleaseRules) {
    struct Case {
        const char* name;
        int waiting;
        int arrivingAfterFirst;
        std::vector<int> played;
    };
    // Both counts are words, two to a frame. From 100 words, 18 frames leave 64 and 30 more leave
    // 4, which gives 48. Five words give two frames, and the odd word stays in the queue. With two
    // waiting the first game frame plays none; 100 arrive, and after the pause 102 words give 19 +
    // 30 = 49 frames.
    const Case cases[] = {
        // 18 frames down to 64 words, then 30 more; the last 4 words one frame at a time.
        {"100 behind catches up", 100, 0, {48, 1}},
        {"five waiting", 5, 0, {1, 0, 1, 0, 0, 0, 0, 0}},
        {"two waiting pauses four game frames", 2, 100, {0, 0, 0, 0, 0, 49}},
    };
    for (const Case& test : cases) {
        LoneSpectator lone;
        ASSERT_TRUE(lone.spectator.IsSpectator());
        lone.Push(test.waiting);
        std::vector<int> played;
        for (size_t frame = 0; frame < test.played.size(); ++frame) {
            played.push_back(lone.GameFrame());
            if (frame == 0 && test.arrivingAfterFirst) lone.Push(test.arrivingAfterFirst);
        }
        EXPECT_EQ(played, test.played) << test.name;
    }
}

// Each word equals its own index, newest first: InputRun(10, 8, 1) holds 9 down to 2. endIndex is
// one past the newest word and must not be below the count, or the values would wrap. A total of 0
// is accepted with any end, so it sets no length for the match.
CDPP_REPLAY InputRun(uint32_t endIndex, uint32_t words, uint8_t matchId, uint32_t total = 0) {
    CDPP_REPLAY replay;
    replay.endIndex = endIndex;
    replay.total = total;
    replay.matchId = matchId;
    for (uint32_t i = 0; i < words; ++i)
        replay.inputs.push_back(static_cast<uint16_t>(endIndex - 1 - i));
    return replay;
}

CDPP_ACK_INFO Settings(uint8_t matchId) {
    CDPP_ACK_INFO info;
    info.character[0] = 0;
    info.character[1] = 0;
    info.palette[1] = 1;
    info.stage = 3;
    info.seed = 77;
    info.matchId = matchId;
    return info;
}

// A spectator that took the settings of match 1 and is ready for its words.
void StartMatch(LoneSpectator& lone) {
    lone.spectator.OnAckInfo(Settings(1));
    MatchSettings settings;
    ASSERT_TRUE(lone.spectator.TakeMatchSettings(&settings));
    EXPECT_EQ(settings.seed, 77u);
    EXPECT_EQ(lone.spectator.GetPeerScene(), kNetSceneBattle);
    EXPECT_EQ(lone.spectator.GetMatchId(), 1);
}

TEST(NetworkClient, SpectatorTakesEachNewWordOnceInOrder) {
    LoneSpectator lone;
    StartMatch(lone);
    lone.spectator.OnReplay(InputRun(6, 6, 1));
    lone.spectator.OnReplay(InputRun(6, 6, 1));   // a duplicate
    lone.spectator.OnReplay(InputRun(10, 8, 1));  // overlaps: only 6 to 9 are new
    lone.spectator.OnReplay(InputRun(20, 5, 1));  // a gap it cannot fill
    // The last run holds 15 to 19 while the log ends at 9. Taking it would leave 10 to 14 missing,
    // so all of it is left out of both the log and the recorder's queue.
    std::deque<uint16_t> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(lone.spectator.CopyInputLog(), expected);
    EXPECT_EQ(lone.recorder.GetPendingInputCount(), 10u);
    // The next request starts at the first missing word.
    lone.link.Take();
    // Four calls leave a single request waiting, and its index 10 is the length of the log.
    for (int call = 0; call < 4; ++call) lone.spectator.RequestReplayInputs();
    const auto requests = lone.link.Waiting(kPacketReqReplay);
    ASSERT_EQ(requests.size(), 1u);
    CDPP_REQ_REPLAY request;
    ASSERT_TRUE(request.Parse(requests[0].bytes.data(), requests[0].bytes.size()));
    EXPECT_EQ(request.firstIndex, 10u);
    EXPECT_EQ(request.matchId, 1);
    EXPECT_EQ(requests[0].lifetime, kReqReplayLifetimeMs);
}

TEST(NetworkClient, SpectatorEndsTheMatchOnANewMatchIdOrNearItsTotal) {
    LoneSpectator lone;
    StartMatch(lone);
    lone.spectator.OnReplay(InputRun(4, 4, 2));  // a run of the next match
    EXPECT_EQ(lone.spectator.GetPeerScene(), kNetSceneSelect);
    EXPECT_TRUE(lone.spectator.CopyInputLog().empty());

    LoneSpectator near;
    StartMatch(near);
    // With a total of 60, the 30-word mark is reached after 30 played words, or 15 frames. The 40
    // words received cover 20 frames, so no further run is needed.
    near.spectator.OnReplay(InputRun(40, 40, 1, 60));
    // 40 of 60 words in the log, all still waiting: not yet.
    near.GameFrame();
    EXPECT_EQ(near.spectator.GetPeerScene(), kNetSceneBattle);
    // Played down to 30 words from the end.
    for (int frame = 0; frame < 20; ++frame) near.GameFrame();
    EXPECT_EQ(near.spectator.GetPeerScene(), kNetSceneSelect);
}

TEST(NetworkClient, ImpossibleInputRunsAreDroppedAndCounted) {
    LoneSpectator lone;
    StartMatch(lone);
    lone.spectator.OnReplay(InputRun(10, 10, 1, 4));  // a total below its own end
    EXPECT_TRUE(lone.spectator.CopyInputLog().empty());
    EXPECT_EQ(lone.spectator.GetDroppedPackets(), 1u);
    // Before any match, the wanted index is all ones: nothing fits.
    LoneSpectator fresh;
    fresh.spectator.OnReplay(InputRun(10, 10, 0));
    EXPECT_TRUE(fresh.spectator.CopyInputLog().empty());
}

TEST(NetworkClient, AcceptCodesAndJoinDecisionsOfAJoinedNode) {
    struct Case {
        uint32_t acceptCode;
        bool play;
        int decision;
        uint32_t code;
        uint32_t maxPeers;
    };
    // The code the client was itself accepted with decides whom it takes. Under 16 and 17 a
    // spectator is taken with 17 and a player refused with 1; under 0 both are refused with 0. Bit
    // 0 also sets the peer limit: 4 for a spectator, 1 for a player.
    const Case cases[] = {
        {16, true, kJoinRefuse, 1, 1}, {16, false, kJoinTake, 17, 1}, {0, true, kJoinRefuse, 0, 1},
        {0, false, kJoinRefuse, 0, 1}, {17, false, kJoinTake, 17, 4}, {17, true, kJoinRefuse, 1, 4},
    };
    for (const Case& test : cases) {
        MemoryLink link;
        CNetworkClient client(&link);
        Accept(client, test.acceptCode);
        EXPECT_EQ(client.IsSpectator(), (test.acceptCode & 1) != 0);
        EXPECT_EQ(link.maxPeers, test.maxPeers);
        EXPECT_EQ(client.GetPlayerName(0), "hana");
        EXPECT_EQ(client.GetPlayerName(1), "kiri");
        const auto payload = MakeJoinPayload(test.play, "momo");
        uint32_t code = 999;
        const uint8_t* reply = nullptr;
        uint16_t replyLength = 0;
        EXPECT_EQ(client.OnJoinRequest(3, &code, payload.data(), 40, &reply, &replyLength),
                  test.decision)
            << test.acceptCode << " " << test.play;
        EXPECT_EQ(code, test.code) << test.acceptCode << " " << test.play;
        if (test.decision == kJoinTake) {
            EXPECT_EQ(replyLength, kJoinReplyBlockSize);
        }
    }
}

TEST(NetworkClient, ALinkThatFailedOrWasRefusedIsDisconnected) {
    // A link still punching or joining does not count as disconnected; an idle one does, although
    // nothing has failed on it.
    const std::pair<UdpLinkState, bool> cases[] = {
        {kUdpLinkConnected, false}, {kUdpLinkPunching, false}, {kUdpLinkJoining, false},
        {kUdpLinkIdle, true},       {kUdpLinkFailed, true},    {kUdpLinkRejected, true}};
    for (const auto& [state, disconnected] : cases) {
        MemoryLink link;
        CNetworkClient client(&link);
        link.state = state;
        EXPECT_EQ(client.IsDisconnected(), disconnected) << state;
    }
}

}  // namespace
