// What host and client share: scene synchronisation, the settings exchange with its match
// id, the terminate handshake, serving spectators and saving a spectator's replay; and a
// whole exchange of inputs over a link that loses packets.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "battle/replay/replay_recorder.h"
#include "devtools/net/memory_link.h"
#include "net_match_harness.h"
#include "support/fake_replay_services.h"

namespace {

using Pairs = std::vector<std::pair<uint16_t, uint16_t>>;

// The second player has a deck slot but no cards: the client looks the cards up itself, and its
// answer fills them in.
MatchSettings HostSelection() {
    MatchSettings settings;
    settings.stage = 4;
    settings.music = 6;
    settings.seed = 0xC0FFEE;
    settings.players[0].character = 0;
    settings.players[0].palette = 2;
    settings.players[0].deck = {100, 101, 200};
    settings.players[1].character = 0;
    settings.players[1].palette = 3;
    settings.players[1].deckSlot = 1;
    return settings;
}

// Plays frames of the current scene on both sides, pumping the wire after each frame.
void PlayFrames(NetMatch& match, int frames, Pairs* hostReleased, Pairs* clientReleased,
                const std::function<bool(const MemoryLink::Datagram&)>& keep = nullptr) {
    // The generator starts anew in each call, so every run plays the same words.
    std::mt19937 random(7);
    for (int frame = 0; frame < frames; ++frame) {
        // The packets cross only after both sides have played, so what one side sends in this
        // frame reaches the other for its next one.
        const auto h =
            match.Frame(match.host, match.hostInput, static_cast<uint16_t>(random() & 0x3FF));
        const auto c =
            match.Frame(match.client, match.clientInput, static_cast<uint16_t>(random() & 0x3FF));
        if (hostReleased) hostReleased->insert(hostReleased->end(), h.begin(), h.end());
        if (clientReleased) clientReleased->insert(clientReleased->end(), c.begin(), c.end());
        match.wire.Pump(keep);
    }
}

// Both sides end the input phase and exchange the settings; true once both took them.
bool ExchangeSettings(NetMatch& match, MatchSettings* hostOut, MatchSettings* clientOut) {
    // The client starts from default settings, so the selection it takes in the end must have come
    // from the host.
    match.host.SetMatchSettings(HostSelection());
    match.client.SetMatchSettings(MatchSettings{});
    bool hostDone = false;
    bool clientDone = false;
    for (int frame = 0; frame < 100 && !(hostDone && clientDone); ++frame) {
        // A side asks only after its input phase has ended, and asks again each round until
        // TakeMatchSettings succeeds. A side that is done stops asking, but the wire still hands
        // it packets, so it can answer the other. After 100 rounds an exchange that cannot succeed
        // ends as false.
        if (!hostDone && match.host.FinishInputPhase()) {
            match.host.SendReqInfo();
            hostDone = match.host.TakeMatchSettings(hostOut);
        }
        if (!clientDone && match.client.FinishInputPhase()) {
            match.client.SendReqInfo();
            clientDone = match.client.TakeMatchSettings(clientOut);
        }
        match.wire.Pump();
    }
    return hostDone && clientDone;
}

TEST(NetworkSession, BothSidesReleaseTheSamePairsOverALossyLink) {
    NetMatch match;
    match.Join();
    ASSERT_TRUE(match.EnterScene(kNetSceneBattle));
    Pairs host;
    Pairs client;
    std::mt19937 loss(3);
    // A third of the packets lost, each way.
    PlayFrames(match, 600, &host, &client,
               [&](const MemoryLink::Datagram&) { return loss() % 3 != 0; });
    ASSERT_GT(host.size(), 150u);
    ASSERT_GT(client.size(), 150u);
    // One side may be some frames further when the loop ends, so only the shared beginning is
    // compared, in order. A lost packet leaves no hole there, because later packets repeat the
    // frames not yet confirmed.
    const size_t common = std::min(host.size(), client.size());
    EXPECT_TRUE(std::equal(host.begin(), host.begin() + common, client.begin()));
    // Both ran the same match: neither is more than the lead limit ahead.
    EXPECT_LE(std::max(host.size(), client.size()) - common, 14u);
}

TEST(NetworkSession, SettingsExchangeAgreesAndAdvancesTheMatchId) {
    NetMatch match;
    match.Join();
    // The source is set on the client only. For the second player it gets character 0 and deck
    // slot 1, both from the host's selection, and returns 200 and 1. The host ends up with the
    // same deck, so the cards have come over the link.
    match.client.SetDeckSource([](uint32_t character, uint8_t slot) {
        return std::deque<uint16_t>{static_cast<uint16_t>(200 + character),
                                    static_cast<uint16_t>(slot)};
    });
    ASSERT_TRUE(match.EnterScene(kNetSceneSelect));
    PlayFrames(match, 30, nullptr, nullptr);
    MatchSettings hostOut;
    MatchSettings clientOut;
    ASSERT_TRUE(ExchangeSettings(match, &hostOut, &clientOut));
    for (const MatchSettings* out : {&hostOut, &clientOut}) {
        EXPECT_EQ(out->stage, 4);
        EXPECT_EQ(out->music, 6);
        EXPECT_EQ(out->seed, 0xC0FFEEu);
        EXPECT_EQ(out->players[0].palette, 2);
        EXPECT_EQ(out->players[1].palette, 3);
        EXPECT_EQ(out->players[0].deck, (std::deque<uint16_t>{100, 101, 200}));
        EXPECT_EQ(out->players[1].deck, (std::deque<uint16_t>{200, 1}));
        EXPECT_EQ(out->players[0].binding->keySet, 1);
        EXPECT_EQ(out->players[1].side, 1);
    }
    EXPECT_EQ(match.host.GetMatchId(), 1);
    EXPECT_EQ(match.client.GetMatchId(), 1);
}

TEST(NetworkSession, TheHostGetsTheClientsDeckEvenWhenItAsksAfterTheClientTookTheSettings) {
    NetMatch match;
    match.Join();
    ASSERT_TRUE(match.EnterScene(kNetSceneSelect));
    PlayFrames(match, 30, nullptr, nullptr);
    match.host.SetMatchSettings(HostSelection());
    match.client.SetMatchSettings(MatchSettings{});
    // The terminate handshake, then the client asks first and takes the host's settings.
    for (int frame = 0; frame < 20 && !match.host.FinishInputPhase(); ++frame) {
        match.client.FinishInputPhase();
        match.wire.Pump();
    }
    ASSERT_TRUE(match.client.FinishInputPhase());
    MatchSettings clientOut;
    match.client.SendReqInfo();
    // Two pumps leave time for the request to cross and for the answer to come back.
    match.wire.Pump();
    match.wire.Pump();
    ASSERT_TRUE(match.client.TakeMatchSettings(&clientOut));
    // Only now does the host ask.
    MatchSettings hostOut;
    bool taken = false;
    // The client has its settings and asks for nothing more, yet it must go on answering;
    // otherwise the host would wait here for a deck that does not come.
    for (int frame = 0; frame < 10 && !taken; ++frame) {
        match.host.SendReqInfo();
        match.wire.Pump();
        taken = match.host.TakeMatchSettings(&hostOut);
    }
    EXPECT_TRUE(taken);
}

TEST(NetworkSession, UnplayableSettingsFailTheExchangeWithAReason) {
    NetMatch match;
    match.Join();
    // A deck of the single card 999 cannot be played. The host refuses the settings, keeps the
    // reason as text and leaves the match id at 0, so no match counts as begun.
    match.client.SetDeckSource([](uint32_t, uint8_t) { return std::deque<uint16_t>{999}; });
    ASSERT_TRUE(match.EnterScene(kNetSceneSelect));
    MatchSettings hostOut;
    MatchSettings clientOut;
    EXPECT_FALSE(ExchangeSettings(match, &hostOut, &clientOut));
    EXPECT_NE(match.host.GetSettingsProblem().find("card"), std::string::npos);
    EXPECT_EQ(match.host.GetMatchId(), 0);
}

TEST(NetworkSession, MatchIdAfter255Is1) {
    MemoryLink link;
    CNetworkServer host(&link);
    host.SetMatchSettings(HostSelection());
    std::vector<int> ids;
    // A default answer is all the host waits for, so each round takes the settings once and moves
    // the id on. After 255 comes 1 and not 0, since 0 is the id before the first match.
    for (int match = 0; match < 257; ++match) {
        host.OnAckInfo(CDPP_ACK_INFO{});
        MatchSettings out;
        ASSERT_TRUE(host.TakeMatchSettings(&out));
        ids.push_back(host.GetMatchId());
    }
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[254], 255);
    EXPECT_EQ(ids[255], 1);
    EXPECT_EQ(ids[256], 2);
}

TEST(NetworkSession, SceneIsResetOnceWhenBothAgreeNotWhenAnnouncedAgain) {
    NetMatch match;
    match.Join();
    // The host enters first and keeps announcing; the client comes three frames later.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(match.host.SyncScene(kNetSceneBattle));
        match.wire.Pump();
    }
    ASSERT_TRUE(match.EnterScene(kNetSceneBattle));
    Pairs host;
    PlayFrames(match, 20, &host, nullptr);
    ASSERT_FALSE(host.empty());
    // A late announcement of the same scene (a resent packet) changes nothing.
    const uint8_t scene[] = {kPacketScene, kNetSceneBattle};
    match.host.OnPeerData(0, scene, sizeof(scene));
    match.client.OnServerData(scene, sizeof(scene));
    // True at once means that the scene still counts as agreed; the pairs released in the five
    // frames below show that the input goes on.
    EXPECT_TRUE(match.host.SyncScene(kNetSceneBattle));
    Pairs more;
    PlayFrames(match, 5, &more, nullptr);
    EXPECT_FALSE(more.empty());
}

TEST(NetworkSession, TerminateHandshakeWaitsForEveryFrameToBeConfirmed) {
    NetMatch match;
    match.Join();
    ASSERT_TRUE(match.EnterScene(kNetSceneBattle));
    PlayFrames(match, 10, nullptr, nullptr);
    // Nothing reaches the client: the host keeps resending its input.
    match.hostInput.Hold(0);
    match.host.SendInput();
    // Throws away what the host has sent, so the input packet found below must come from
    // FinishInputPhase itself.
    match.hostLink.Take();
    EXPECT_FALSE(match.host.FinishInputPhase());
    EXPECT_TRUE(match.hostLink.Waiting(kPacketTerminate).empty());
    EXPECT_EQ(match.hostLink.Waiting(kPacketInput).size(), 1u);
    bool hostDone = false;
    bool clientDone = false;
    for (int frame = 0; frame < 20 && !(hostDone && clientDone); ++frame) {
        // Both results are set anew in each round, so a side that is through has to keep returning
        // true until the other is as well.
        hostDone = match.host.FinishInputPhase();
        clientDone = match.client.FinishInputPhase();
        match.wire.Pump();
    }
    EXPECT_TRUE(hostDone);
    EXPECT_TRUE(clientDone);
}

// A host with a match under way and a log of 100 words, serving spectator slot 1.
struct ServingHost {
    // The settings are set, answered and taken in this order, which gives the match id 1 that the
    // requests name. Each of the 100 words equals its index, and CollectRecordedInputs brings them
    // from the recorder into the log that is served.
    ServingHost() {
        host.Setup(&input, &binding);
        host.SetMatchSettings(HostSelection());
        host.OnAckInfo(CDPP_ACK_INFO{});
        MatchSettings out;
        host.TakeMatchSettings(&out);
        recorder.Reset(1, 4);
        recorder.StoreMatchSettings(0, out);
        for (uint16_t word = 0; word < 100; ++word) recorder.PushInput(word);
        host.SetRecorder(&recorder);
        host.CollectRecordedInputs();
    }
    std::vector<MemoryLink::Datagram> Ask(uint32_t index, uint8_t matchId) {
        CDPP_REQ_REPLAY request;
        request.firstIndex = index;
        request.matchId = matchId;
        // Clears the link first, so what the last Take returns is the answer alone, or nothing if
        // the host keeps silent.
        link.Take();
        host.AnswerReplayRequest(1, request);
        return link.Take();
    }

    FakeClock clock;
    MemoryLink link;
    CNetworkServer host{&link, &clock};
    ReplayRecorder recorder;
    TestInput input;
    InputBinding binding;
};

TEST(NetworkSession, SpectatorsAreServedFromTheLog) {
    struct Case {
        const char* name;
        uint32_t index;
        uint32_t endIndex;
        size_t words;
    };
    // An answer holds up to 60 words: from 0 it ends at 60, from 90 it stops at the end of the log
    // with 10. Past the log an answer is still sent, without words, ending at its own index and
    // carrying the total. 0xFFFFFFF0 + 60 would wrap to 44 in 32 bits, which must not pass for an
    // end inside the log.
    const Case cases[] = {
        {"from the start", 0, 60, 60},
        {"near the end", 90, 100, 10},
        {"beyond the log", 150, 150, 0},
        {"an index whose end would wrap", 0xFFFFFFF0u, 0xFFFFFFF0u, 0},
    };
    for (const Case& test : cases) {
        ServingHost serving;
        serving.host.SetTotalIfUnset();
        const auto sent = serving.Ask(test.index, 1);
        ASSERT_EQ(sent.size(), 1u) << test.name;
        EXPECT_EQ(sent[0].peer, 1);
        EXPECT_EQ(sent[0].lifetime, kReplayLifetimeMs);
        CDPP_REPLAY replay;
        ASSERT_TRUE(replay.Parse(sent[0].bytes.data(), sent[0].bytes.size())) << test.name;
        EXPECT_EQ(replay.endIndex, test.endIndex) << test.name;
        EXPECT_EQ(replay.total, 100u) << test.name;
        ASSERT_EQ(replay.inputs.size(), test.words) << test.name;
        // Newest first.
        for (size_t i = 0; i < replay.inputs.size(); ++i) {
            EXPECT_EQ(replay.inputs[i], test.endIndex - 1 - i) << test.name;
        }
    }
}

TEST(NetworkSession, AnOutdatedMatchIdIsAnsweredWithTheFullSettings) {
    ServingHost serving;
    // The running match has id 1, so a node asking with 0 does not know its settings yet. It gets
    // those instead of words, even though index 0 is in the log.
    const auto sent = serving.Ask(0, 0);
    ASSERT_EQ(sent.size(), 1u);
    CDPP_ACK_INFO info;
    ASSERT_TRUE(info.Parse(sent[0].bytes.data(), sent[0].bytes.size()));
    EXPECT_EQ(info.matchId, 1);
    EXPECT_EQ(info.seed, 0xC0FFEEu);
    EXPECT_EQ(info.deck[0], (std::deque<uint16_t>{100, 101, 200}));
    EXPECT_EQ(sent[0].lifetime, 0u);
}

TEST(NetworkSession, OnePeerGetsOnlyAFewAnswersPerFrame) {
    ServingHost serving;
    size_t answered = 0;
    // The clock stands still, so the budget is not refilled and the answers stop after the burst.
    for (int i = 0; i < 1000; ++i) answered += serving.Ask(0, 1).size();
    EXPECT_EQ(answered, kReplayAnswerBurst);
    // Another spectator has a budget of its own.
    CDPP_REQ_REPLAY request;
    request.matchId = 1;
    serving.host.AnswerReplayRequest(2, request);
    EXPECT_EQ(serving.link.Take().size(), 1u);
    // A second later the first is answered again, at about one a frame.
    serving.clock.Advance(1000);
    // A whole second refills the budget to the burst and no further, or more answers would come
    // now.
    answered = 0;
    for (int i = 0; i < 1000; ++i) answered += serving.Ask(0, 1).size();
    EXPECT_EQ(answered, kReplayAnswerBurst);
}

// Replay services that remember what was written.
class SavingServices : public FakeReplayServices {
  public:
    std::string ChooseReplayFileName(const char* player1, const char* player2) override {
        return std::string("replay/") + player1 + "_" + player2 + ".rep";
    }
    // Counts the words at the moment of writing, because the queue is empty once the save is done.
    bool WriteReplayFile(const std::string& path) override {
        written.push_back(path);
        words = GetReplayRecorder()->GetPendingInputCount();
        return true;
    }
    std::vector<std::string> written;
    size_t words = 0;
};

TEST(NetworkSession, SpectatorReplayIsSavedOnlyUnderSettings0And2) {
    for (int setting = 0; setting <= 4; ++setting) {
        SavingServices services;
        ReplayRecorder recorder;
        // WriteReplayFile reaches the recorder through this global pointer, which is cleared at
        // the end of each round, before the recorder goes out of scope.
        SetReplayRecorder(&recorder);
        MemoryLink link;
        CNetworkClient spectator(&link);
        uint8_t reply[kJoinReplyBlockSize] = {'h', 'a', 'n', 'a'};
        std::memcpy(reply + 32, "kiri", 4);
        spectator.OnJoinAccepted(17, reply, sizeof(reply));
        spectator.SetRecorder(&recorder);
        spectator.SetReplaySaving(setting);
        recorder.Reset(1, 4);
        recorder.StoreMatchSettings(0, MatchSettings{});
        spectator.OnAckInfo(CDPP_ACK_INFO{});
        CDPP_ACK_INFO next;
        next.matchId = 1;
        spectator.OnAckInfo(next);
        MatchSettings out;
        ASSERT_TRUE(spectator.TakeMatchSettings(&out));
        CDPP_REPLAY run;
        run.endIndex = 4;
        run.matchId = 1;
        run.inputs = {3, 2, 1, 0};
        spectator.OnReplay(run);
        const bool saves = setting == 0 || setting == 2;
        // Return value, file and queue must agree: settings 0 and 2 write one file with the four
        // words, while 1, 3 and 4 write none and leave the four in the queue.
        EXPECT_EQ(spectator.SaveReplayFromInputLog(), saves) << setting;
        EXPECT_EQ(services.written.size(), saves ? 1u : 0u) << setting;
        if (saves) {
            EXPECT_EQ(services.written[0], "replay/hana_kiri.rep");
            EXPECT_EQ(services.words, 4u);
        }
        // The recorder's queue is left empty after saving.
        EXPECT_EQ(recorder.GetPendingInputCount(), saves ? 0u : 4u) << setting;
        SetReplayRecorder(nullptr);
    }
}

}  // namespace
