// The spectator's battle on a scripted session: the wait for the first relayed words, the
// frames run per released pair, the ends of a watched match and the ways out.
#include "frontend/scenes/watch_battle.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "../fake_battle_session.h"
#include "../system_fixture.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "engine/sound/se_manager.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "platform/key_codes.h"

// Named: the test programs are built in unity batches.
namespace watch_battle_test_local {

constexpr int kConfirmKey = 44;
constexpr int kCancelKey = 45;

// A spectator's session: the host's words come as the test says, and releases follow a
// script of true and false.
class ScriptedSpectatorSession : public INetworkSession {
  public:
    void BindLocalPlayer(CInputManager*, InputBinding*) override {}
    void SetCurrentLocalInput(CInputManager*) override {}
    CInputManagerEx* GetPlayerInput(int) override { return nullptr; }
    InputBinding* GetPlayerBinding(int) override { return nullptr; }
    int32_t GetDelay() const override { return 1; }
    std::string GetPlayerName(int) const override { return {}; }
    void Close() override {}

    bool IsDisconnected() override { return lost; }
    uint8_t GetPeerScene() override { return peerScene; }
    void RequestReplayInputs() override {
        ++requests;
        // A word arrives with each request while the host has some to give.
        if (wordsToRelay > 0) {
            --wordsToRelay;
            // The word goes into the shared replay recorder, not back to the caller, so a test
            // that checks arrivals reads the recorder's pending count.
            GetReplayRecorder()->PushInput(0);
        }
    }
    bool AdvanceFrame() override {
        // An empty script answers false, as a session with no pair ready does. That ends a frame's
        // run of pairs, so a script may stop without a closing false.
        if (releases.empty()) return false;
        const bool release = releases.front();
        releases.pop_front();
        return release;
    }
    bool SaveReplayFromInputLog() override {
        ++saves;
        return true;
    }

    bool lost = false;
    uint8_t peerScene = kProtocolSceneBattle;
    int requests = 0;
    int wordsToRelay = 0;
    int saves = 0;
    std::deque<bool> releases;
};

// The battle's updates: counted, with scripted results and a phase it can be moved to.
class CountingBattle : public FakeBattleSession {
  public:
    int32_t UpdateMatch() override {
        // The count goes up before the comparisons, so winQuoteAt and resultAt are numbered from
        // 1: a value of 2 acts during the second update. The default of -1 matches no update. The
        // phase, once moved, stays there until a test sets it back, while the scripted result is
        // given for that one update only.
        ++updates;
        if (updates == winQuoteAt) phase = kBattlePhaseWinQuote;
        return updates == resultAt ? scriptedResult : kBattleContinue;
    }
    int32_t GetPhase() const override { return phase; }
    int updates = 0;
    int winQuoteAt = -1;
    int resultAt = -1;
    int32_t scriptedResult = kBattleContinue;
    int32_t phase = 0;
};

// Runs the watching scene against a scripted session and battle, one Frame at a time. The scene is
// declared last, so it is built after the input and the battle and destroyed before them.
class WatchBattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The factory must be in place before CreateNetworkClient, because session_ is set only
        // when the factory runs and the tests use it without a null check. The fixture does not
        // delete the session itself; TearDown leaves that to DeleteNetworkSession.
        SetNetworkSessionFactory(
            [this](bool) -> INetworkSession* { return session_ = new ScriptedSpectatorSession; });
        CreateNetworkClient();
        SetGameMode(kGameModeSpectator);
        // The spectated match's record, as the waiting screen leaves it.
        MatchSettings settings;
        GetReplayRecorder()->Reset(1, kGameModeSpectator);
        GetReplayRecorder()->BeginSpectating(0, &settings);
    }
    void TearDown() override {
        GetReplayRecorder()->ClearCurrentInputs();
        DeleteNetworkSession();
        // The factory captures this fixture, so it must not stay installed once the fixture is
        // gone.
        SetNetworkSessionFactory(nullptr);
    }
    SceneId Frame() {
        // Devices are polled first, so a key set before the call is already seen by this frame's
        // update.
        input_.Tick();
        return scene_.Update();
    }

    ScriptedSystemInput input_;
    CountingBattle battle_;
    ScriptedSpectatorSession* session_ = nullptr;
    CBattleWatch scene_;
};

// The wait happens inside Enter, before any Frame: with 100 words on offer it makes five requests,
// gets one word from each and stops.
TEST_F(WatchBattleTest, TheBattleStartsOnceFiveWordsHaveComeOrTheLinkIsLost) {
    session_->wordsToRelay = 100;
    scene_.Enter(kSceneLoadingWatch);
    EXPECT_EQ(GetReplayRecorder()->GetPendingInputCount(), 5u);
    EXPECT_EQ(session_->requests, 5);
    // No word comes and the link is gone: the wait ends at once, and so does the watching.
    GetReplayRecorder()->ClearCurrentInputs();
    session_->wordsToRelay = 0;
    // Set before Enter, since the wait runs there and no word will come to end it.
    session_->lost = true;
    scene_.Enter(kSceneLoadingWatch);
    EXPECT_EQ(Frame(), kSceneTitle);
    EXPECT_EQ(battle_.updates, 0);
}

TEST_F(WatchBattleTest, RunsOneFramePerReleasedPairUntilTheMatchIsOver) {
    struct Case {
        const char* name;
        std::deque<bool> releases;
        int winQuoteAt;
        int resultAt;
        int32_t result;
        SceneId next;
        int updates;
        int saves;
    };
    // Each row is one Frame. With four pairs and the win quote at update 2, the last two pairs are
    // not run and one replay is saved. A match ended by a result leaves for the same waiting scene
    // but saves nothing, even when that result is kBattleToTitle.
    const Case cases[] = {
        {"no pair yet", {}, -1, -1, kBattleContinue, kSceneBattleWatch, 0, 0},
        {"three pairs",
         {true, true, true, false},
         -1,
         -1,
         kBattleContinue,
         kSceneBattleWatch,
         3,
         0},
        {"the win quote stops the pairs",
         {true, true, true, true},
         2,
         -1,
         kBattleContinue,
         kSceneLoadingWatch,
         2,
         1},
        {"a replay's end of match",
         {true, true, true},
         -1,
         2,
         kBattleToTitle,
         kSceneLoadingWatch,
         2,
         0},
        {"back to a selection", {true, true}, -1, 1, kBattleToSelection, kSceneLoadingWatch, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene and its doubles carry over from row to row, so counters and phase are set back
        // here; a win quote phase left standing would reach the next row.
        battle_.updates = 0;
        battle_.phase = 0;
        battle_.winQuoteAt = c.winQuoteAt;
        battle_.resultAt = c.resultAt;
        battle_.scriptedResult = c.result;
        session_->saves = 0;
        // Replaces the whole script, which also drops pairs the row before left unused.
        session_->releases = c.releases;
        // The request count is not reset between rows, so the check is on its growth: one request
        // a frame, whether or not a pair is released.
        const int requests = session_->requests;
        EXPECT_EQ(Frame(), c.next);
        EXPECT_EQ(battle_.updates, c.updates);
        EXPECT_EQ(session_->saves, c.saves);
        EXPECT_EQ(session_->requests, requests + 1);
    }
}

// Two pairs are ready, yet none is run: the host's scene decides before the releases do.
TEST_F(WatchBattleTest, TheHostBackOnItsSelectionEndsTheMatchWithItsReplay) {
    session_->releases = {true, true};
    session_->peerScene = kProtocolSceneSelect;
    EXPECT_EQ(Frame(), kSceneLoadingWatch);
    EXPECT_EQ(session_->saves, 1);
    EXPECT_EQ(battle_.updates, 0);
}

TEST_F(WatchBattleTest, EscConfirmCancelOrALostLinkLeaveForTheTitle) {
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
        battle_.updates = 0;
        // A pair is ready in each case, so zero updates shows that leaving comes before running
        // the battle.
        session_->releases = {true};
        session_->lost = c.key == 0;
        if (c.key) input_.keys()->SetKey(c.key, true);
        EXPECT_EQ(Frame(), kSceneTitle);
        EXPECT_EQ(battle_.updates, 0);
        if (c.key) input_.keys()->SetKey(c.key, false);
        session_->lost = false;
        // An extra frame with the key up and the link back, so that the next case's key counts as
        // a fresh press. Its result is ignored, and its updates are cleared at the top of the
        // loop.
        Frame();
    }
}

TEST_F(WatchBattleTest, LeavingAppliesTheConfiguredSoundVolumeAgain) {
    const auto configured = GetConfigData()->soundVolume;
    const float master = GetSEManager().GetMasterVolume();
    GetConfigData()->soundVolume = 60;
    // Starting from silence makes sure the value checked below was set by Leave: 60 percent times
    // 0.75 is 0.45.
    GetSEManager().SetMasterVolume(0.0f);
    scene_.Leave(kSceneLoadingWatch);
    EXPECT_FLOAT_EQ(GetSEManager().GetMasterVolume(), 60 * 0.01f * 0.75f);
    // The settings and the sound manager are shared by the whole program, so both get their old
    // values back.
    GetConfigData()->soundVolume = configured;
    GetSEManager().SetMasterVolume(master);
}

}  // namespace watch_battle_test_local
