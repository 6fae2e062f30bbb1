// The network loading scenes: the players' loading and the spectator's wait, load and watch,
// on a scripted session.
#include "frontend/scenes/network_loading.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../fake_battle_session.h"
#include "../system_fixture.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/battle_draw_states.h"
#include "frontend/scenes/loaded_battle_draw_states.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "platform/key_codes.h"
#include "support/recording_graphics_device.h"

namespace {

constexpr int kConfirmKey = 44;
constexpr int kCancelKey = 45;

// A spectator's session whose host sends its settings when the test says.
class ScriptedWatchSession : public INetworkSession {
  public:
    // The calls for players and their input are empty or return null, because the watching tests
    // drive the scene only through the session calls further down.
    void BindLocalPlayer(CInputManager*, InputBinding*) override {}
    void SetCurrentLocalInput(CInputManager*) override {}
    CInputManagerEx* GetPlayerInput(int) override { return nullptr; }
    InputBinding* GetPlayerBinding(int) override { return nullptr; }
    int32_t GetDelay() const override { return 1; }
    std::string GetPlayerName(int) const override { return {}; }
    void Close() override {}

    bool IsDisconnected() override { return lost; }
    void SetPeerScene(uint8_t scene) override { peerScene = scene; }
    void RequestReplayInputs() override { ++requests; }
    void SetReplaySaving(int setting) override { replaySaving = setting; }
    void SetDeckSource(DeckSource source) override { deckSource = std::move(source); }
    // Leaves out untouched and returns false until a test fills hostSettings. After that it copies
    // them on each call and does not use them up, so a second call would succeed as well.
    bool TakeMatchSettings(MatchSettings* out) override {
        if (!hostSettings) return false;
        *out = *hostSettings;
        return true;
    }

    bool lost = false;
    // SetPeerScene takes a uint8_t, so a value it stores can never be -1; a changed value proves
    // that the scene made the call.
    int peerScene = -1;
    int requests = 0;
    int replaySaving = -1;
    DeckSource deckSource;
    std::unique_ptr<MatchSettings> hostSettings;
};

// Building the scene is what starts the loader job: WaitFor("start") succeeds before the first
// Update. Each scene must then keep returning its own id while the job is held and its own
// battle's id once it has ended.
TEST(NetworkLoadingScene, PlayersLoadLocallyThenGoToTheirBattle) {
    struct Case {
        std::function<IScene*()> make;
        SceneId stay;
        SceneId battle;
    };
    const Case cases[] = {
        {[] { return new CLoadingSV; }, kSceneLoadingHost, kSceneBattleHost},
        {[] { return new CLoadingCL; }, kSceneLoadingClient, kSceneBattleClient},
    };
    for (const Case& c : cases) {
        FakeBattleSession battle;
        // The hold comes before the scene is built. Otherwise the job could end before the five
        // updates, and the first of them might already leave.
        battle.HoldJob("start");
        std::unique_ptr<IScene> loading(c.make());
        ASSERT_TRUE(battle.WaitFor("start"));
        for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(loading->Update(), c.stay);
        battle.ReleaseJob("start");
        // Waits for the released job to end, so that the next Update finds it finished whatever
        // the timing of the threads.
        JoinLoader();
        EXPECT_EQ(loading->Update(), c.battle);
    }
}

class WatchSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The factory has to be in place before CreateNetworkClient, which builds the session
        // through it. session_ is only a borrowed pointer for the tests to script and read; the
        // fixture never deletes it itself.
        SetNetworkSessionFactory(
            [this](bool) -> INetworkSession* { return session_ = new ScriptedWatchSession; });
        CreateNetworkClient();
        SetGameMode(kGameModeSpectator);
        // Set before a scene opens, since the scene hands this setting on to the session as it
        // opens.
        GetConfigData()->replaySaving = kReplaySaveNetwork;
    }
    void TearDown() override {
        // The scene goes before the session it talks to. The factory is cleared last, as its
        // lambda holds this fixture's address.
        scene_.reset();
        DeleteNetworkSession();
        SetNetworkSessionFactory(nullptr);
    }
    void Open() {
        // When a test opens a second scene, the new one is built before the assignment destroys
        // the old one.
        scene_ = std::make_unique<CLoadingWatch>();
        scene_->Enter(kSceneTitle);
    }
    SceneId Frame() {
        // The tick comes first, so that a key set before Frame() is seen by this very update.
        input_.Tick();
        return scene_->Update();
    }

    ScriptedSystemInput input_;
    FakeBattleSession battle_;
    ScriptedWatchSession* session_ = nullptr;
    std::unique_ptr<CLoadingWatch> scene_;
};

TEST_F(WatchSceneTest, WaitsAskingForInputsUntilTheHostsSettingsThenLoadsAndWatches) {
    // Character 3 and slot 2 differ, so a deck source that swapped its two arguments would fail
    // the check below.
    GetProfile(0)->decks[3][2] = {5, 6};
    Open();
    // The host is taken to be on its selection; the session has the player's data.
    EXPECT_EQ(session_->peerScene, 3);
    EXPECT_EQ(session_->replaySaving, kReplaySaveNetwork);
    // Calling an empty std::function throws, so the test stops here if the scene set none.
    ASSERT_TRUE(session_->deckSource);
    EXPECT_EQ(session_->deckSource(3, 2), (CardDeck{5, 6}));

    for (int frame = 0; frame < 30; ++frame) ASSERT_EQ(Frame(), kSceneLoadingWatch);
    EXPECT_EQ(session_->requests, 30);
    EXPECT_EQ(scene_->State(), CLoadingWatch::kWaiting);

    session_->hostSettings = std::make_unique<MatchSettings>();
    session_->hostSettings->stage = 4;
    session_->hostSettings->seed = 77;
    // The next update takes the settings and starts the job. The hold keeps the scene in kLoading
    // long enough to be checked.
    battle_.HoldJob("start");
    EXPECT_EQ(Frame(), kSceneLoadingWatch);
    EXPECT_EQ(scene_->State(), CLoadingWatch::kLoading);
    EXPECT_EQ(GetMatchSettings()->stage, 4);
    // One record for the spectated match, of the spectator's mode.
    EXPECT_EQ(GetReplayRecorder()->GetRecordCount(), 1);
    ASSERT_TRUE(battle_.WaitFor("start"));
    // While it loads, the keys that leave the wait do nothing and the inputs are asked for.
    input_.TapKey(kCancelKey);
    // The same cancel press would return kSceneTitle during the wait; here the scene stays.
    EXPECT_EQ(Frame(), kSceneLoadingWatch);
    battle_.ReleaseJob("start");
    JoinLoader();
    EXPECT_EQ(Frame(), kSceneBattleWatch);
    // 30 waiting updates, one that took the settings, one while loading and one that left make 33.
    EXPECT_EQ(session_->requests, 33);  // every update asked, loading ones too
}

// Counts the draw-state sets prepared on it.
class PreparationCountingDevice : public RecordingGraphicsDevice {
  public:
    // Adds up sets, not calls, so preparing the same sets twice shows as a larger total.
    void PrepareDrawStates(const platform::DrawStateSet*, size_t count) override {
        prepared += count;
    }
    size_t prepared = 0;
};

// Like a player's loading screen, the spectator's prepares the battle's draw states while
// the match loads and those of what it loaded once loaded, each once; never while it only
// waits for the host, whose wait must stay smooth.
TEST_F(WatchSceneTest, ItPreparesTheBattlesDrawStatesOnlyOnceTheMatchLoads) {
    auto device = std::make_unique<PreparationCountingDevice>();
    // Taken before the device is moved away; it stays usable until ResetDirect3D at the end of the
    // test.
    PreparationCountingDevice* counting = device.get();
    GetDirect3D()->AttachDevice(std::move(device), 640, 480);
    ASSERT_TRUE(GetRenderer()->Init());
    Open();
    // The waiting frames are rendered too, since the preparing is done in Render: a count of 0
    // means nothing if only Update ran.
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_EQ(Frame(), kSceneLoadingWatch);
        ASSERT_TRUE(scene_->Render());
    }
    EXPECT_EQ(counting->prepared, 0u);

    session_->hostSettings = std::make_unique<MatchSettings>();
    // Held so that both renders below happen during the load and cannot yet add the sets of the
    // loaded match.
    battle_.HoldJob("start");
    EXPECT_EQ(Frame(), kSceneLoadingWatch);
    ASSERT_TRUE(battle_.WaitFor("start"));
    ASSERT_TRUE(scene_->Render());
    ASSERT_TRUE(scene_->Render());
    const size_t fixed = BattleDrawStates().size();
    // Two renders but a single count: the second one must add nothing.
    EXPECT_EQ(counting->prepared, fixed);
    battle_.ReleaseJob("start");
    JoinLoader();
    // Read after JoinLoader, because these sets depend on what the job loaded. No update runs from
    // here to the last check, so Render alone must notice that the load has ended.
    const size_t loaded = LoadedBattleDrawStates().size();
    ASSERT_TRUE(scene_->Render());
    ASSERT_TRUE(scene_->Render());
    EXPECT_EQ(counting->prepared, fixed + loaded);
    // The scene is destroyed before the renderer and the device it draws with. TearDown resets the
    // pointer again, which does nothing on an empty one.
    scene_.reset();
    ResetRenderer();
    ResetDirect3D();
}

// One session serves all four cases, so each case has to undo its key or lost link before the next
// scene opens.
TEST_F(WatchSceneTest, TheWaitEndsForTheTitleOnALostLinkOrAKey) {
    struct Case {
        const char* name;
        int key;  // 0: the link is lost instead
    };
    const Case cases[] = {{"lost link", 0},
                          {"Esc", platform::kKeyEscape},
                          {"confirm", kConfirmKey},
                          {"cancel", kCancelKey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // A first update without a cause must stay, so that the change on the second comes from
        // the key or the lost link alone.
        EXPECT_EQ(Frame(), kSceneLoadingWatch);
        if (c.key) {
            input_.keys()->SetKey(c.key, true);
        } else {
            session_->lost = true;
        }
        EXPECT_EQ(Frame(), kSceneTitle);
        if (c.key) input_.keys()->SetKey(c.key, false);
        session_->lost = false;
        // Ticks the input once more so that it records the released key; the next case would
        // otherwise begin with the key still counted as down. The scene returned is of no
        // interest.
        Frame();
    }
}

}  // namespace
