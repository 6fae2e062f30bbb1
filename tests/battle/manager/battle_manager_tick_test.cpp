/*
 * Drives Update, FinishFrame and ResetMatch of the battle manager through a fake host and a
 * manager whose phase handlers log their calls. A tick test sets fields on the host, calls Update,
 * then reads back the result, the handlers that ran, phaseFrameCounter and the host's lists of
 * sounds and pause menus. Host, manager and HUD are reached through process-wide pointers, so the
 * order in which they are set up and taken down matters. The last test goes another way: it builds
 * and deletes whole object sets through factories.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_globals.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/null_battle_host.h"
#include "devtools/battle/stub_story_sequence.h"

namespace {

// A front end whose menu, keys, modes and playback buttons a test sets.
class FakeHost : public NullBattleHost {
  public:
    // The host registers itself, so a test only has to declare one. The destructor clears the
    // global pointer, which would otherwise outlive the object.
    FakeHost() { SetBattleHost(this); }
    ~FakeHost() override { SetBattleHost(nullptr); }
    bool IsMenuOpen() override { return menuOpen; }
    bool HasNetworkSession() override { return network; }
    bool IsEscJustPressed() override { return esc; }
    void PlaySoundEffect(int id) override { sounds.push_back(id); }
    std::int32_t GetGameMode() override { return gameMode; }
    std::int32_t GetReplayMode() override { return replayMode; }
    // Each pushed menu adds one entry: the size gives the number of menus, the value whether it
    // was the practice one.
    void PushPauseMenu(CBattleManagerBase&, bool practice) override { pushed.push_back(practice); }
    // There is no range check, so button must lie between 0 and 6. The tests use 1 for a button
    // pressed this frame and larger counts for one held longer.
    std::int32_t GetMenuButtonCounter(int button) override { return buttons[button]; }
    bool IsPlaybackFinished() override { return finished; }

    bool menuOpen = false;
    bool network = false;
    bool esc = false;
    std::int32_t gameMode = 3;
    // In the rows below 2 is playback; with 0 or 1 a tick takes a single step.
    std::int32_t replayMode = 0;
    std::int32_t buttons[7] = {};
    bool finished = false;
    std::vector<int> sounds;
    std::vector<bool> pushed;
};

// Records which phase handler ran; a test can change the phase or end the tick from one.
class RecordingManager : public CBattleManagerBase {
  public:
    void Start(MatchSettings*) override {}
    std::int32_t UpdateIntro() override { return Ran(kPhaseIntro); }
    std::int32_t UpdateRoundCall() override { return Ran(kPhaseRoundCall); }
    std::int32_t UpdateFight() override { return Ran(kPhaseFight); }
    std::int32_t UpdateRoundOver() override { return Ran(kPhaseRoundOver); }
    std::int32_t UpdateMatchOver() override { return Ran(kPhaseMatchOver); }
    std::int32_t UpdateWinQuote() override { return Ran(kPhaseWinQuote); }
    std::int32_t UpdateEnd() override { return Ran(kPhaseEnd); }
    void OnKnockOut(Character*) override {}
    void CheckRoundEnd() override {}
    void UpdateInput() override {}

    // The handler is logged before the triggers are tested, so ran.size() already includes the
    // current step: switchAfter = 3 changes the phase inside the third call. Comparing with ==
    // makes each trigger fire once, and 0 turns it off.
    std::int32_t Ran(std::int32_t handler) {
        ran.push_back(handler);
        if (switchAfter > 0 && static_cast<int>(ran.size()) == switchAfter) SetPhase(switchTo);
        if (exitAfter > 0 && static_cast<int>(ran.size()) == exitAfter) return 1;
        return 0;
    }

    std::vector<std::int32_t> ran;
    int switchAfter = 0;
    std::int32_t switchTo = 0;
    int exitAfter = 0;
};

class BattleTickTest : public testing::Test {
  protected:
    // Without a phase change by the test, each step then leaves one kPhaseFight entry in ran.
    BattleTickTest() { manager_.SetPhase(kPhaseFight); }

    // Members are built in this order and destroyed in reverse, so the globals are in place before
    // the host and the manager and outlast both.
    ScopedBattleGlobals globals_;
    FakeHost host_;
    RecordingManager manager_;
};

TEST_F(BattleTickTest, AnOpenMenuReturnsTheExitRequestAndAdvancesNothing) {
    // Esc is set too, to show that the open menu is checked first: otherwise sound 41 would play
    // and a second menu could be pushed.
    host_.menuOpen = true;
    host_.esc = true;
    manager_.exitRequest = 2;
    EXPECT_EQ(manager_.Update(), 2);
    EXPECT_TRUE(manager_.ran.empty());
    EXPECT_EQ(manager_.phaseFrameCounter, 0u);
    EXPECT_TRUE(host_.sounds.empty());
    EXPECT_TRUE(host_.pushed.empty());

    // exitRequest is not reset by the test, yet the next tick must return 0: the request is not
    // reported again once the menu has closed.
    host_.menuOpen = false;
    host_.esc = false;
    EXPECT_EQ(manager_.Update(), 0);
    EXPECT_EQ(manager_.ran, (std::vector<std::int32_t>{kPhaseFight}));
    EXPECT_EQ(manager_.phaseFrameCounter, 1u);
}

TEST_F(BattleTickTest, EscLeavesNetplayEndsPlaybackOrPausesWithoutStepping) {
    struct Row {
        const char* name;
        bool network;
        std::int32_t replayMode;
        std::int32_t gameMode;
        std::int32_t result;
        int menus;  // pause menus pushed
        bool practiceMenu;
    };
    // The network session takes precedence over playback: NetplaySpectating has replayMode 2 but
    // returns 1, not the 2 of Playback. With neither, Update returns 0 and pushes one menu, which
    // is the practice menu in the row with game mode 8.
    for (const Row& row : {
             Row{"Netplay", true, 0, 4, 1, 0, false},
             Row{"NetplaySpectating", true, 2, 6, 1, 0, false},
             Row{"Playback", false, 2, 3, 2, 0, false},
             Row{"Versus", false, 0, 3, 0, 1, false},
             Row{"Recording", false, 1, 2, 0, 1, false},
             Row{"Practice", false, 0, 8, 0, 1, true},
         }) {
        SCOPED_TRACE(row.name);
        // A new manager for each row starts with an empty log and a zero counter. The host is
        // shared, so its lists are cleared and its inputs set again.
        RecordingManager manager;
        manager.SetPhase(kPhaseFight);
        host_.sounds.clear();
        host_.pushed.clear();
        host_.esc = true;
        host_.network = row.network;
        host_.replayMode = row.replayMode;
        host_.gameMode = row.gameMode;
        EXPECT_EQ(manager.Update(), row.result);
        EXPECT_EQ(host_.sounds, std::vector<int>{41});
        // This stops the test on a wrong count, since pushed[0] must not be read from an empty
        // list.
        ASSERT_EQ(static_cast<int>(host_.pushed.size()), row.menus);
        if (row.menus) {
            EXPECT_EQ(host_.pushed[0], row.practiceMenu);
        }
        EXPECT_TRUE(manager.ran.empty());
        EXPECT_EQ(manager.phaseFrameCounter, 0u);
    }
    // Netplay without Esc runs as usual.
    host_.esc = false;
    host_.network = true;
    host_.replayMode = 0;
    EXPECT_EQ(manager_.Update(), 0);
    EXPECT_EQ(manager_.ran.size(), 1u);
}

// Last means the highest button number, not the order of pressing: {4, 3} gives the 4 steps of
// button 4, and {1, 5} gives 8 although button 1 alone pauses. The frame counter advances once per
// step, so a paused tick leaves it at 0.
TEST_F(BattleTickTest, PlaybackButtonsSetTheSpeedAndTheLastHeldOneWins) {
    struct Row {
        const char* name;
        std::vector<int> held;
        int steps;
    };
    for (const Row& row : {
             Row{"Normal", {}, 1},
             Row{"Pause", {1}, 0},
             Row{"Double", {3}, 2},
             Row{"Four", {4}, 4},
             Row{"Eight", {5}, 8},
             Row{"Sixteen", {6}, 16},
             Row{"PauseAndEight", {1, 5}, 8},
             Row{"ThreeAndSix", {3, 6}, 16},
             Row{"FourAndThree", {4, 3}, 4},
             Row{"ButtonTwoHeldLonger", {2}, 1},
         }) {
        SCOPED_TRACE(row.name);
        RecordingManager manager;
        manager.SetPhase(kPhaseFight);
        host_.replayMode = 2;
        for (std::int32_t& b : host_.buttons) b = 0;
        // Button 2 gets 5 because a count of 1 would end playback; held longer it leaves the speed
        // at 1.
        for (int b : row.held) host_.buttons[b] = b == 2 ? 5 : 3;
        EXPECT_EQ(manager.Update(), 0);
        EXPECT_EQ(static_cast<int>(manager.ran.size()), row.steps);
        EXPECT_EQ(manager.phaseFrameCounter, static_cast<std::uint32_t>(row.steps));
    }
}

TEST_F(BattleTickTest, PlaybackEndsWhenFinishedOrOnButtonTwo) {
    host_.replayMode = 2;
    host_.buttons[6] = 1;  // at full speed, still nothing runs
    host_.finished = true;
    EXPECT_EQ(manager_.Update(), 2);
    host_.finished = false;
    host_.buttons[2] = 1;  // pressed this frame
    EXPECT_EQ(manager_.Update(), 2);
    EXPECT_TRUE(manager_.ran.empty());
    // Outside playback the buttons change nothing.
    host_.replayMode = 1;
    // Buttons 2 and 6 still have a count of 1 here, so this tick would end at once or take 16
    // steps if it were playback.
    EXPECT_EQ(manager_.Update(), 0);
    EXPECT_EQ(manager_.ran.size(), 1u);
}

TEST_F(BattleTickTest, APhaseChangeTakesEffectOnTheNextStepOfTheSameTick) {
    host_.replayMode = 2;
    host_.buttons[6] = 4;
    manager_.switchAfter = 3;
    manager_.switchTo = kPhaseMatchOver;
    EXPECT_EQ(manager_.Update(), 0);
    ASSERT_EQ(manager_.ran.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(manager_.ran[i], i < 3 ? kPhaseFight : kPhaseMatchOver) << i;
    }
    EXPECT_EQ(manager_.phase, kPhaseMatchOver);
    // Step 3 adds nothing to the counter after zeroing it, so steps 4 to 16 make 13.
    EXPECT_EQ(manager_.phaseFrameCounter, 13u);  // zeroed by the change after step 3
}

// Of the 8 steps asked for only 2 run: the second handler's 1 leaves the loop and becomes the
// result of Update.
TEST_F(BattleTickTest, AHandlerResultEndsTheTickAtOnce) {
    host_.replayMode = 2;
    host_.buttons[5] = 2;  // 8 steps
    manager_.exitAfter = 2;
    EXPECT_EQ(manager_.Update(), 1);
    EXPECT_EQ(manager_.ran.size(), 2u);
}

// This phase calls none of the logging handlers, but its frame is still counted.
TEST_F(BattleTickTest, TheIntermissionRunsNothingHere) {
    manager_.SetPhase(kPhaseIntermission);
    EXPECT_EQ(manager_.Update(), 0);
    EXPECT_TRUE(manager_.ran.empty());
    EXPECT_EQ(manager_.phaseFrameCounter, 1u);
}

// The HUD raises the ready flag during its update; the frame's handler sees it, the next
// frame does not.
class ReadyHud : public CInfoManagerBase {
  public:
    void ShowPlayerEffect(std::int32_t, std::int32_t, std::int32_t) override {}
    // Raises the flag on the first update only, so a flag seen after a later frame would be a
    // leftover.
    void Update() override {
        if (raise) GetBattleManager()->readyFlag = 1;
        raise = false;
    }
    bool raise = true;
};

// FinishFrame has to clear the flag before it updates the HUD. Clearing it afterwards would wipe
// the 1 before any handler could see it; not clearing it would leave 1 after the second call.
TEST_F(BattleTickTest, TheReadyFlagLastsOneFrame) {
    ReadyHud hud;
    SetInfoManager(&hud);
    manager_.FinishFrame();
    EXPECT_EQ(manager_.readyFlag, 1);
    manager_.FinishFrame();
    EXPECT_EQ(manager_.readyFlag, 0);
    // The HUD is a local of this test, so the global pointer must be dropped before it goes out of
    // scope.
    SetInfoManager(nullptr);
}

// A battle never starts with the last battle's walls, floor, weather or frame count.
TEST_F(BattleTickTest, MatchResetStartsFromFreshBattleState) {
    // The values set here differ from those expected after the reset, so a field it skips fails
    // its check. The phase does too, as the fixture starts in kPhaseFight.
    BattleGlobals& globals = GetBattleGlobals();
    globals.walls.right = 0;
    globals.walls.left = 1;
    SetFloorHeight(0.0f, 100.0f, 50.0f);
    GetWeatherGlobals().ActiveWeather = 4;
    globals.BattleFrameCounter = 900;
    manager_.exitRequest = 2;
    manager_.hitRegion.left = 5;
    manager_.ResetMatch();
    EXPECT_EQ(globals.walls.right, -1);
    EXPECT_EQ(globals.walls.left, -1);
    EXPECT_EQ(FloorHeightAt(50.0f), 0.0f);
    EXPECT_EQ(GetWeatherGlobals().ActiveWeather, kNoWeather);
    EXPECT_EQ(globals.BattleFrameCounter, 0u);
    EXPECT_EQ(manager_.exitRequest, 0);
    EXPECT_EQ(manager_.hitRegion.left, -10000);
    EXPECT_EQ(manager_.phase, kPhaseIntro);
    EXPECT_EQ(manager_.phaseFrameCounter, 0u);
}

TEST(BattleObjectsTest, PerModeSetUpMakesTheManagerAndHudAndDeletingTwiceIsHarmless) {
    ScopedBattleGlobals globals;
    DeleteBattleObjects();  // nothing to delete
    EXPECT_EQ(GetBattleManager(), nullptr);

    std::vector<std::pair<BattleObjectSet, bool>> made;
    BattleObjectFactories factories;
    // Logs the story flag of each HUD made, which shows that every set builds its own HUD and
    // which sets count as story.
    factories.hud = [&](bool story) {
        made.push_back({BattleObjectSet::kVersus, story});
        return std::make_unique<ReadyHud>();
    };
    factories.storySequence = [] { return std::make_unique<StubStorySequence>(); };
    SetBattleObjectFactories(factories);

    CreateBattleObjects(BattleObjectSet::kVersus);
    EXPECT_NE(GetBattleManager(), nullptr);
    EXPECT_NE(GetInfoManager(), nullptr);
    EXPECT_EQ(GetStorySequence(), nullptr);
    CreateBattleObjects(BattleObjectSet::kStory);
    EXPECT_NE(GetStorySequence(), nullptr);
    // Sets are created without deleting the one before, so this call must also remove the story
    // sequence left by kStory.
    CreateBattleObjects(BattleObjectSet::kStoryStage);
    EXPECT_EQ(GetStorySequence(), nullptr);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_FALSE(made[0].second);
    EXPECT_TRUE(made[1].second);
    EXPECT_TRUE(made[2].second);

    DeleteBattleObjects();
    DeleteBattleObjects();
    EXPECT_EQ(GetBattleManager(), nullptr);
    EXPECT_EQ(GetInfoManager(), nullptr);
    // The HUD factory captures made by reference, so it must be unregistered before that vector is
    // destroyed.
    SetBattleObjectFactories({});
}

}  // namespace
