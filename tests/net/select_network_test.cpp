// The network selection scenes over an in-memory link: the scene on one side, the peer's
// protocol object scripted by the test.
#include "frontend/character_select/select_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../frontend/system_fixture.h"
#include "app/protocol_session.h"
#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "devtools/battle/dummy_fighter.h"
#include "engine/input/key_config.h"
#include "engine/sound/bgm_manager.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_music.h"
#include "net_match_harness.h"
#include "platform/key_codes.h"

namespace {

constexpr uint16_t kConfirm = kInputButton1;
constexpr uint16_t kCancel = kInputButton1 << 1;

// The session the scenes see, recording the delays asked for.
class RecordingSession : public ProtocolSession {
  public:
    using ProtocolSession::ProtocolSession;
    void UpdateDelay(int delay) override {
        delays.push_back(delay);
        ProtocolSession::UpdateDelay(delay);
    }
    std::vector<int> delays;
};

// One press of the selection: the words held for a frame, then a neutral frame.
struct Press {
    uint16_t local;
    uint16_t peer;
};

class SelectNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetSystemMusicManager(&music_);
        SetLimitedDataMode(false);
        for (int player = 0; player < 2; ++player) GetProfile(player)->SetDefaults();
        RegisterCharacterFactory(0, &DummyFighter::Create);
        *GetMatchSettings() = MatchSettings{};
        match_ = std::make_unique<NetMatch>();
        match_->Join();
        peerOffered_ = false;
    }

    void TearDown() override {
        scene_.reset();
        DeleteNetworkSession();
        SetNetworkSessionFactory(nullptr);
        RegisterCharacterFactory(0, nullptr);
        UnbindPlayerInput(0);
        UnbindPlayerInput(1);
        SetSystemMusicManager(nullptr);
    }

    // The scene on the host (true) or the joining side, both sides already in the selection.
    void Open(bool host) {
        host_ = host;
        CNetworkBase* own = host ? static_cast<CNetworkBase*>(&match_->host) : &match_->client;
        SetNetworkSessionFactory(
            [this, own](bool) -> INetworkSession* { return session_ = new RecordingSession(own); });
        host ? CreateNetworkServer() : CreateNetworkClient();
        SetGameMode(host ? kGameModeNetworkHost : kGameModeNetworkClient);
        for (int player = 0; player < 2; ++player) {
            SetPlayerInput(player, kDeviceKeyboard, session_->GetPlayerInput(player));
        }
        ASSERT_TRUE(match_->EnterScene(kNetSceneSelect));
        if (host) {
            scene_ = std::make_unique<CSelectSV>();
        } else {
            scene_ = std::make_unique<CSelectCL>();
        }
        scene_->Enter(kSceneTitle);
    }

    CNetworkBase& Peer() {
        return host_ ? static_cast<CNetworkBase&>(match_->client) : match_->host;
    }
    TestInput& OwnInput() { return host_ ? match_->hostInput : match_->clientInput; }
    TestInput& PeerInput() { return host_ ? match_->clientInput : match_->hostInput; }

    // One frame on both sides; once the scene offered its settings the peer offers its own
    // and closes the input phase too.
    SceneId Frame(uint16_t local, uint16_t peer) {
        input_.Tick();
        OwnInput().Hold(local);
        const SceneId result = scene_->Update();
        if (!scene_->SettingsSent()) {
            match_->Frame(Peer(), PeerInput(), peer);
        } else {
            if (!peerOffered_) Peer().SetMatchSettings(MatchSettings{});
            peerOffered_ = true;
            if (Peer().FinishInputPhase()) {
                Peer().SendReqInfo();
                MatchSettings ignored;
                Peer().TakeMatchSettings(&ignored);
            }
        }
        match_->wire.Pump();
        return result;
    }

    // Plays the presses, then neutral frames until the scene leaves or the frames run out.
    SceneId Play(const std::vector<Press>& presses, int idleFrames) {
        const SceneId stay = host_ ? kSceneSelectHost : kSceneSelectClient;
        SceneId result = stay;
        for (const Press& press : presses) {
            result = Frame(press.local, press.peer);
            if (result != stay) return result;
            for (int i = 0; i < 6 && result == stay; ++i) result = Frame(0, 0);
            if (result != stay) return result;
        }
        for (int i = 0; i < idleFrames && result == stay; ++i) result = Frame(0, 0);
        return result;
    }

    ScriptedSystemInput input_{1};
    CBgmManager music_;
    std::unique_ptr<NetMatch> match_;
    RecordingSession* session_ = nullptr;
    std::unique_ptr<CSelectNetwork> scene_;
    bool host_ = true;
    bool peerOffered_ = false;
};

struct SelectionCase {
    const char* name;
    bool host;
    std::vector<Press> presses;
    SceneId expected;
};

TEST_F(SelectNetworkTest, BothScreensStepOnTheSamePairs) {
    // Both players take fighter 0 and a deck; the stage panel rises; the panel's confirm
    // (from either side: the two read one merged input there) ends the selection.
    std::vector<Press> stageByHost = {{kConfirm, kConfirm}, {kConfirm, kConfirm}};
    // The panel rises for 60 frames before it takes a confirm.
    for (int i = 0; i < 10; ++i) stageByHost.push_back({0, 0});
    std::vector<Press> stageByClient = stageByHost;
    stageByHost.push_back({kConfirm, 0});
    stageByClient.push_back({0, kConfirm});
    const SelectionCase cases[] = {
        {"the host confirms the stage, on the host", true, stageByHost, kSceneLoadingHost},
        {"the host confirms the stage, on the client", false, stageByClient, kSceneLoadingClient},
        {"the client confirms the stage, on the host", true, stageByClient, kSceneLoadingHost},
        {"the peer's cancel in its fighter choice", true, {{0, kCancel}}, kSceneTitle},
        {"the own cancel in the fighter choice", false, {{kCancel, 0}}, kSceneTitle},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The joining side's deck comes from its own profile.
        for (CardDeck& deck : GetProfile(0)->decks[0]) deck = {7, 8, 9};
        Open(c.host);
        EXPECT_EQ(Play(c.presses, 200), c.expected);
        // Both screens went the same way: neither side's link was lost.
        EXPECT_FALSE(session_->IsDisconnected());
        if (c.expected == kSceneTitle) continue;
        EXPECT_TRUE(scene_->SettingsSent());
        EXPECT_EQ(scene_->State(0), CSelect::kReady);
        EXPECT_EQ(scene_->State(1), CSelect::kReady);
        EXPECT_EQ(GetMatchSettings()->players[0].character, 0u);
        EXPECT_EQ(GetMatchSettings()->players[1].character, 0u);
        if (!c.host) {
            EXPECT_EQ(GetMatchSettings()->players[1].deck, (CardDeck{7, 8, 9}));
        }
    }
}

TEST_F(SelectNetworkTest, EscOrALostLinkReturnsToTheTitle) {
    Open(true);
    EXPECT_EQ(Frame(0, 0), kSceneSelectHost);
    input_.keys()->SetKey(platform::kKeyEscape, true);
    EXPECT_EQ(Frame(0, 0), kSceneTitle);
    input_.keys()->SetKey(platform::kKeyEscape, false);
    EXPECT_EQ(Frame(0, 0), kSceneSelectHost);
    match_->hostLink.lostPeers.insert(0);
    EXPECT_EQ(Frame(0, 0), kSceneTitle);
    // The wait for the peer ends at once on a lost link.
    scene_->Enter(kSceneTitle);
    EXPECT_EQ(Frame(0, 0), kSceneTitle);
}

TEST_F(SelectNetworkTest, ClientShiftWithADigitSendsTheDelayEveryFrameItIsHeld) {
    Open(false);
    ScriptedInputSource& keys = *input_.keys();
    keys.SetKey(platform::kKey1 + 2, true);  // 3 alone: nothing
    Frame(0, 0);
    EXPECT_TRUE(session_->delays.empty());
    keys.SetKey(platform::kKeyLeftShift, true);
    for (int i = 0; i < 3; ++i) Frame(0, 0);
    EXPECT_EQ(session_->delays, (std::vector<int>{2, 2, 2}));
    keys.SetKey(platform::kKeyLeftShift, false);
    keys.SetKey(platform::kKeyRightShift, true);
    keys.SetKey(platform::kKey1 + 8, true);
    Frame(0, 0);
    EXPECT_EQ(session_->delays, (std::vector<int>{2, 2, 2, 2, 8}));
    // A client whose mode is no longer the joining player's leaves.
    SetGameMode(kGameModeNetworkHost);
    EXPECT_EQ(Frame(0, 0), kSceneTitle);
}

}  // namespace
