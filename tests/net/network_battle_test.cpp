// The host's and the joining player's battle scenes over an in-memory link: the scene on one
// side, the peer's protocol object driven by the test, the battle a recording fake.
#include "frontend/scenes/network_battle.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "../frontend/fake_battle_session.h"
#include "../frontend/system_fixture.h"
#include "app/protocol_session.h"
#include "frontend/connect/connect_texts.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/player_records.h"
#include "net_match_harness.h"

// Named: the test programs are built in unity batches.
namespace network_battle_test_local {

using Pair = std::pair<uint16_t, uint16_t>;

constexpr int kConfirmKey = 44;

// The battle as the network scenes drive it: every update records the pair the two players'
// input managers hold and returns the next scripted result.
class PairRecordingBattle : public FakeBattleSession {
  public:
    int32_t UpdateMatch() override {
        INetworkSession* session = GetNetworkSession();
        pairs.emplace_back(session->GetPlayerInput(0)->GetExternalWord(),
                           session->GetPlayerInput(1)->GetExternalWord());
        if (results.empty()) return kBattleContinue;
        const int32_t next = results.front();
        results.pop_front();
        return next;
    }
    int32_t GetPhase() const override { return phase; }

    std::vector<Pair> pairs;
    std::deque<int32_t> results;
    int32_t phase = 0;
};

// The session the scenes see, counting the input log's calls; its link state is the one
// the test gives the joining side's link.
class CountingSession : public ProtocolSession {
  public:
    CountingSession(CNetworkBase* base, const MemoryLink* link)
        : ProtocolSession(base), link_(link) {}
    int32_t GetLinkState() override { return link_->GetState(); }
    void MarkBattleEnd() override {
        ++marks;
        ProtocolSession::MarkBattleEnd();
    }
    void CollectRecordedInputs() override {
        ++collections;
        ProtocolSession::CollectRecordedInputs();
    }
    int marks = 0;
    int collections = 0;

  private:
    const MemoryLink* link_;
};

class StayingMenu : public Menu {
  public:
    bool Update() override { return true; }
    void Draw() override {}
};

class NetworkBattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GetProfile(0)->SetDefaults();
        // The player's own device: the test sets the word it holds.
        GetProfile(0)->inputManager.SetExternalFeed(true);
        match_ = std::make_unique<NetMatch>();
        match_->Join();
    }

    void TearDown() override {
        scene_.reset();
        while (IsMenuOpen()) PopMenu();
        UpdateMenuStack();
        DeleteNetworkSession();
        SetNetworkSessionFactory(nullptr);
        GetProfile(0)->inputManager.SetExternalFeed(false);
    }

    // The session of the host (true) or the joining player, as the netplay scenes reach it.
    void CreateSession(bool host) {
        host_ = host;
        CNetworkBase* own = host ? static_cast<CNetworkBase*>(&match_->host) : &match_->client;
        const MemoryLink* link = host ? &match_->hostLink : &match_->clientLink;
        SetNetworkSessionFactory([this, own, link](bool) -> INetworkSession* {
            return session_ = new CountingSession(own, link);
        });
        host ? CreateNetworkServer() : CreateNetworkClient();
        SetGameMode(host ? kGameModeNetworkHost : kGameModeNetworkClient);
    }

    // The scene on one side, both sides already in the battle.
    void Open(bool host) {
        CreateSession(host);
        ASSERT_TRUE(match_->EnterScene(kNetSceneBattle));
        MakeScene();
        scene_->Enter(host ? kSceneLoadingHost : kSceneLoadingClient);
    }

    void MakeScene() {
        if (host_) {
            scene_ = std::make_unique<CBattleSV>();
        } else {
            scene_ = std::make_unique<CBattleCL>();
        }
    }

    CNetworkBase& Peer() {
        return host_ ? static_cast<CNetworkBase&>(match_->client) : match_->host;
    }
    TestInput& PeerInput() { return host_ ? match_->clientInput : match_->hostInput; }
    SceneId Stay() const { return host_ ? kSceneBattleHost : kSceneBattleClient; }
    SceneId Selection() const { return host_ ? kSceneSelectHost : kSceneSelectClient; }

    // One game frame on both sides: the scene with its player holding the local word, the
    // peer with its own.
    SceneId Frame(uint16_t local, uint16_t peer) {
        input_.Tick();
        GetProfile(0)->inputManager.SetExternalWord(local);
        const SceneId result = scene_->Update();
        for (const Pair& pair : match_->Frame(Peer(), PeerInput(), peer)) {
            peerPairs_.push_back(pair);
        }
        match_->wire.Pump();
        return result;
    }

    // The words one side gave, in the order they reached the pairs (repeats dropped).
    static std::vector<uint16_t> WordsOf(const std::vector<Pair>& pairs, int player) {
        std::vector<uint16_t> words;
        for (const Pair& pair : pairs) {
            const uint16_t word = player == 0 ? pair.first : pair.second;
            if (words.empty() || words.back() != word) words.push_back(word);
        }
        return words;
    }

    ScriptedSystemInput input_;
    PairRecordingBattle battle_;
    std::unique_ptr<NetMatch> match_;
    CountingSession* session_ = nullptr;
    std::unique_ptr<CBattleNetwork> scene_;
    std::vector<Pair> peerPairs_;
    bool host_ = true;
};

TEST_F(NetworkBattleTest, BothSidesRunTheBattleOncePerReleasedPairOnTheSameWords) {
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "joining player");
        TearDown();
        SetUp();
        battle_.pairs.clear();
        peerPairs_.clear();
        Open(host);
        // Each side holds a word of its own for four frames, then the next (buttons only: two
        // opposite directions held read as one).
        std::vector<uint16_t> local, peer;
        for (uint16_t step = 1; step <= 12; ++step) {
            local.push_back(static_cast<uint16_t>(0x10 * step));
            peer.push_back(static_cast<uint16_t>(0x200 | step << 4));
            for (int frame = 0; frame < 4; ++frame) {
                ASSERT_EQ(Frame(local.back(), peer.back()), Stay());
            }
        }
        for (int frame = 0; frame < 8; ++frame) Frame(0, 0);
        // The frames numbered before the scene began held nothing on either side.
        local.insert(local.begin(), 0);
        peer.insert(peer.begin(), 0);
        local.push_back(0);
        peer.push_back(0);
        // Both battles ran on the same pairs: one update per pair the session released.
        ASSERT_GT(battle_.pairs.size(), 40u);
        const size_t common = std::min(battle_.pairs.size(), peerPairs_.size());
        EXPECT_EQ(std::vector<Pair>(battle_.pairs.begin(), battle_.pairs.begin() + common),
                  std::vector<Pair>(peerPairs_.begin(), peerPairs_.begin() + common));
        // Every word either player held reached the battle, in order, on its player's side.
        const int own = host ? 0 : 1;
        EXPECT_EQ(WordsOf(battle_.pairs, own), local);
        EXPECT_EQ(WordsOf(battle_.pairs, 1 - own), peer);
        // The battle's recorded words join the log served to spectators every frame.
        EXPECT_EQ(session_->collections, 12 * 4 + 8);
        EXPECT_EQ(session_->marks, 0);
    }
}

TEST_F(NetworkBattleTest, TheEndOfTheMatchOrThePeersLeavingLeadsToTheSelection) {
    struct Case {
        const char* name;
        bool host;
        int how;  // 0 the battle's result, 1 the peer back in the selection
    };
    const Case cases[] = {
        {"the match ends, host", true, 0},
        {"the match ends, joining player", false, 0},
        {"the peer left, host", true, 1},
        {"the peer left, joining player", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        battle_.pairs.clear();
        Open(c.host);
        for (int frame = 0; frame < 5; ++frame) ASSERT_EQ(Frame(1, 2), Stay());
        const size_t updates = battle_.pairs.size();
        const int collections = session_->collections;
        if (c.how == 0) {
            battle_.results = {kBattleToSelection};
        } else {
            Peer().SyncScene(kNetSceneSelect);
            match_->wire.Pump();
        }
        EXPECT_EQ(Frame(1, 2), Selection());
        EXPECT_EQ(session_->marks, 1);
        // The frame that left collected nothing more.
        EXPECT_EQ(session_->collections, collections);
        if (c.how == 1) {
            EXPECT_EQ(battle_.pairs.size(), updates);
        }
    }
}

TEST_F(NetworkBattleTest, AfterTheMatchTheBattleRunsOncePerFrameOnLocalInputAlone) {
    struct Case {
        const char* name;
        bool host;
        bool menu;  // an open menu (the end menu), else the win quote
    };
    const Case cases[] = {
        {"end menu, host", true, true},
        {"end menu, joining player", false, true},
        {"win quote, host", true, false},
        {"win quote, joining player", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        battle_.pairs.clear();
        battle_.phase = 0;
        Open(c.host);
        for (int frame = 0; frame < 6; ++frame) Frame(1, 2);
        if (c.menu) {
            PushMenu(std::make_unique<StayingMenu>());
            UpdateMenuStack();
        } else {
            battle_.phase = kBattlePhaseWinQuote;
        }
        // The peer's side is still numbering frames; none of them is consumed here.
        const size_t updates = battle_.pairs.size();
        for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(Frame(1, 2), Stay());
        EXPECT_EQ(battle_.pairs.size(), updates + 5);
        EXPECT_EQ(session_->marks, 5);
        // The confirm that leaves is still held as the scene goes to the selection; the
        // joining player's selection starts from cleared counters.
        input_.keys()->SetKey(kConfirmKey, true);
        battle_.results = {kBattleToSelection};
        EXPECT_EQ(Frame(1, 2), Selection());
        const int held = GetMenuInputCounters().GetButton(0);
        EXPECT_EQ(held == 0, !c.host) << held;
        input_.keys()->SetKey(kConfirmKey, false);
        battle_.phase = 0;
        while (IsMenuOpen()) PopMenu();
        UpdateMenuStack();
    }
}

TEST_F(NetworkBattleTest, ALostLinkEndsTheWaitForThePeerAndLeadsToTheTitle) {
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "joining player");
        TearDown();
        SetUp();
        CreateSession(host);
        // The peer never comes to the battle: the wait ends because the link is lost.
        if (host) {
            match_->hostLink.lostPeers.insert(0);
        } else {
            match_->clientLink.state = kUdpLinkFailed;
        }
        MakeScene();
        scene_->Enter(host ? kSceneLoadingHost : kSceneLoadingClient);
        EXPECT_EQ(Frame(1, 2), kSceneTitle);
        EXPECT_TRUE(battle_.pairs.empty());
    }
    // A link lost in the middle of the battle.
    TearDown();
    SetUp();
    Open(true);
    EXPECT_EQ(Frame(1, 2), kSceneBattleHost);
    match_->hostLink.lostPeers.insert(0);
    EXPECT_EQ(Frame(1, 2), kSceneTitle);
}

// The host quits: the joining player's battle stands with a notice while its link is made
// again (the battle runs no frame), then shows the connect menu's failure notice until the
// player confirms it, and goes to the title. A link made again lets the battle go on.
TEST_F(NetworkBattleTest, TheJoiningPlayerSeesItsLinkBeingMadeAgainThenItsFailure) {
    MessageWindow* window = GetMessageWindow();
    for (bool comesBack : {false, true}) {
        SCOPED_TRACE(comesBack ? "the link comes back" : "the link fails");
        TearDown();
        SetUp();
        Open(false);
        EXPECT_EQ(Frame(1, 2), Stay());
        const size_t updates = battle_.pairs.size();
        for (UdpLinkState state : {kUdpLinkPunching, kUdpLinkJoining}) {
            match_->clientLink.state = state;
            for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(1, 2), Stay());
            EXPECT_EQ(window->GetMessage(), kTextReconnecting);
        }
        EXPECT_EQ(battle_.pairs.size(), updates);
        if (comesBack) {
            match_->clientLink.state = kUdpLinkConnected;
            EXPECT_EQ(Frame(1, 2), Stay());
            for (int frame = 0; frame < 10; ++frame) Frame(1, 2);
            EXPECT_GT(battle_.pairs.size(), updates);
            continue;
        }
        match_->clientLink.state = kUdpLinkFailed;
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(1, 2), Stay());
        EXPECT_EQ(window->GetMessage(), kTextConnectFailed);
        input_.keys()->SetKey(kConfirmKey, true);
        EXPECT_EQ(Frame(1, 2), kSceneTitle);
        input_.keys()->SetKey(kConfirmKey, false);
        EXPECT_EQ(battle_.pairs.size(), updates);
    }
}

}  // namespace network_battle_test_local
