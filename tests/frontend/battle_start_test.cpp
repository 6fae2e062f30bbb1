/*
 * Tests the path from a chosen mode to a match that is ready to fight. StartBattle resets the
 * shared match settings, binds player 1 to the device last used and leaves building the battle
 * objects to the loader thread. SetupMatchPlayers or SetupStoryMatch then fills in controls,
 * bindings and the seed, the former also the decks. Characters, decks and stage are therefore set
 * between the two calls, and JoinLoader comes before anything the loader writes is read.
 */
#include "frontend/system/battle_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input_manager_ex.h"
#include "fake_battle_session.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/battle_scene.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "system_fixture.h"

namespace {

// The key code that the default keyboard map holds for its first button.
constexpr int kZ = 44;

// A netplay object that records the binding it was given.
class FakeNetworkSession : public INetworkSession {
  public:
    // Keeps the raw pointers so that a test can compare identity: which device and which profile's
    // binding were handed over.
    void BindLocalPlayer(CInputManager* manager, InputBinding* profile_binding) override {
        bound_manager = manager;
        bound_profile = profile_binding;
    }
    void SetCurrentLocalInput(CInputManager* manager) override { current_input = manager; }
    // Hands out addresses inside this object, so a test can tell a netplay input from a local
    // device by comparing pointers.
    CInputManagerEx* GetPlayerInput(int player) override { return &inputs[player]; }
    InputBinding* GetPlayerBinding(int player) override { return &bindings[player]; }
    int32_t GetDelay() const override { return 2; }
    std::string GetPlayerName(int player) const override { return player ? "two" : "one"; }
    void Close() override {}

    CInputManager* bound_manager = nullptr;
    InputBinding* bound_profile = nullptr;
    CInputManager* current_input = nullptr;
    CInputManagerEx inputs[2];
    InputBinding bindings[2];
};

class BattleStartTest : public ::testing::Test {
  protected:
    // Profiles are global and the tests change their decks and key maps, so each test starts from
    // defaults.
    void SetUp() override {
        for (int player = 0; player < 2; ++player) GetProfile(player)->SetDefaults();
    }

    // The tap has to come first, because StartBattle gives player 1 the device used last. Joining
    // the loader afterwards lets the caller read the session log and settings without racing the
    // job.
    void StartWithKeyboard(int32_t mode) {
        input_.TapKey(kZ);  // the keyboard confirmed the mode
        StartBattle(mode, kReplayOff);
        JoinLoader();
    }

    FakeBattleSession session_;
    ScriptedSystemInput input_{1};
};

TEST_F(BattleStartTest, StartBattleResetsTheMatchAndBindsPlayerOne) {
    MatchSettings* match = GetMatchSettings();
    // Leaves traces of an earlier match, so the zeros expected below can only come from the reset.
    match->stage = 9;
    match->players[1].palette = 3;
    match->characterPickedAtRandom[0] = 1;
    GetConfigData()->difficulty = 3;
    StartWithKeyboard(kGameModeVersusComputer);
    EXPECT_EQ(GetGameMode(), kGameModeVersusComputer);
    EXPECT_EQ(GetReplayMode(), kReplayOff);
    EXPECT_EQ(match->stage, 0);
    EXPECT_EQ(match->players[0].character, 0u);
    EXPECT_EQ(match->players[1].character, 15u);
    EXPECT_EQ(match->players[1].palette, 0);
    EXPECT_EQ(match->characterPickedAtRandom[0], 0);
    EXPECT_EQ(match->stagePickedAtRandom, 1);
    EXPECT_EQ(match->musicPickedAtRandom, 1);
    // The difficulty is taken from the configuration when the battle starts; 3 was set above.
    EXPECT_EQ(match->difficulty, 3u);
    EXPECT_EQ(GetPlayerDevice(0), kDeviceKeyboard);
    EXPECT_EQ(GetPlayerInput(0), GetKeyboardInput());
    EXPECT_EQ(GetPlayerDevice(1), kDeviceUnbound);
    // Job 2 built the versus objects.
    EXPECT_EQ(session_.Log().back(), "create objects 3");
    GetConfigData()->difficulty = 1;
}

// A battle left for the title is released on the loader thread after the deleter destroys
// its scene; the title's next mode starts in the game thread's frame and must not wait for
// that release (on a busy machine it took seconds).
TEST_F(BattleStartTest, AModeChosenWhileTheLastBattleIsReleasedStartsWithoutWaiting) {
    // Must be set before the scene is deleted; the job then stops between "release begins" and
    // "release ends" until ReleaseJob.
    session_.HoldJob("release");
    std::thread deleter([] { delete new CBattle; });
    ASSERT_TRUE(session_.WaitFor("release begins"));
    // This join returns while the release is still held, so the destructor does not wait for the
    // job either.
    deleter.join();

    std::promise<void> started;
    // StartBattle runs on its own thread so that a call that blocks shows up as a timeout instead
    // of hanging the test.
    std::thread title([&] {
        input_.TapKey(kZ);
        StartBattle(kGameModeVersusComputer, kReplayRecording);
        started.set_value();
    });
    // Far beyond any machine's delay: a StartBattle that waits for the release never returns.
    const bool returned_while_released =
        started.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // Must precede the join: a StartBattle stuck behind the release could not finish otherwise,
    // and join would wait forever.
    session_.ReleaseJob("release");
    title.join();
    JoinLoader();
    EXPECT_TRUE(returned_while_released);
    // The new match's objects are built after the release, not torn down by it.
    EXPECT_EQ(session_.Log(), (std::vector<std::string>{"release begins", "release ends",
                                                        "delete objects", "create objects 3"}));
}

TEST_F(BattleStartTest, NetworkModesBindTheNetplayInputs) {
    auto* network = new FakeNetworkSession;
    SetNetworkSessionFactory([network](bool) { return network; });
    ASSERT_EQ(CreateNetworkServer(), network);

    StartWithKeyboard(kGameModeSpectator);
    // A spectator's device is still passed to the netplay object together with profile 0's
    // binding, although the match keeps reading that device directly.
    EXPECT_EQ(network->bound_manager, GetKeyboardInput());
    EXPECT_EQ(network->bound_profile, &GetProfile(0)->binding);
    EXPECT_EQ(GetPlayerInput(0), GetKeyboardInput());  // the spectator keeps its device
    EXPECT_EQ(GetPlayerInput(1), nullptr);

    StartWithKeyboard(kGameModeNetworkHost);
    EXPECT_EQ(GetPlayerInput(0), &network->inputs[0]);
    EXPECT_EQ(GetPlayerInput(1), &network->inputs[1]);
    SetupMatchPlayers();
    MatchSettings* match = GetMatchSettings();
    EXPECT_EQ(match->players[0].binding, &network->bindings[0]);
    EXPECT_EQ(match->players[1].binding, &network->bindings[1]);
    // The local player's keys reach netplay through profile 0's input manager, whichever side's
    // input the match reads.
    EXPECT_EQ(network->current_input, &GetProfile(0)->inputManager);

    DeleteNetworkSession();
    EXPECT_EQ(GetNetworkSession(), nullptr);
    // The factory's lambda holds the pointer to the session just deleted, so it must not stay
    // installed.
    SetNetworkSessionFactory(nullptr);
}

TEST_F(BattleStartTest, SetupMatchPlayersBindsDecksAndControlsByMode) {
    struct Case {
        int32_t mode;
        uint8_t control2;
        bool player2_bound;
    };
    const Case cases[] = {{kGameModeArcade, kControllerCpu, false},
                          {kGameModeVersusComputer, kControllerCpu, false},
                          {kGameModeVersusPlayer, kControllerCpu, true},
                          {kGameModePractice, kControllerDummy, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        StartWithKeyboard(c.mode);
        MatchSettings* match = GetMatchSettings();
        // Set after the start, since StartBattle puts the characters back to 0 and 15.
        match->players[0].character = 2;
        match->players[0].deckSlot = 1;
        match->players[1].character = 3;
        match->players[1].deckSlot = 2;
        // Each deck has its own card numbers, so the deck that arrives shows which profile,
        // character and slot it was read from. Player 2 has character 3 and slot 2: 200 and 201
        // mean its own profile, 300 means player 1's.
        GetProfile(0)->decks[2][1] = {100, 101, 102};
        GetProfile(1)->decks[3][2] = {200, 201};
        GetProfile(0)->decks[3][2] = {300};
        // A marker deck: it survives only in a mode where SetupMatchPlayers leaves player 2's deck
        // alone.
        match->players[1].deck = {9, 9};
        SetupMatchPlayers();
        EXPECT_EQ(match->players[0].side, 0);
        EXPECT_EQ(match->players[1].side, 1);
        EXPECT_EQ(match->players[0].control, kControllerCpu);
        EXPECT_EQ(match->players[1].control, c.control2);
        EXPECT_EQ(match->players[0].deck, (std::deque<CardId>{100, 101, 102}));
        EXPECT_EQ(match->players[0].binding, &GetProfile(0)->binding);
        // Only the two-player mode gives player 2 a binding; in the others it must be null.
        EXPECT_EQ(match->players[1].binding != nullptr, c.player2_bound);
        switch (c.mode) {
            case kGameModeArcade:  // filled per opponent by the arcade manager
                EXPECT_EQ(match->players[1].deck, (std::deque<CardId>{9, 9}));
                break;
            case kGameModeVersusPlayer:
                EXPECT_EQ(match->players[1].deck, (std::deque<CardId>{200, 201}));
                break;
            case kGameModePractice:  // player 1's profile holds the dummy's deck
                EXPECT_EQ(match->players[1].deck, (std::deque<CardId>{300}));
                break;
            default:  // the default deck of player 2's character
                EXPECT_EQ(match->players[1].deck.size(), 20u);
        }
    }
}

TEST_F(BattleStartTest, ASecondPlayerWithoutDeviceSharesAKeyboardPlayerOnesKeyboard) {
    StartWithKeyboard(kGameModeVersusPlayer);
    // Differs from the default 44, so the two maps can be told apart once both players share the
    // keyboard.
    GetProfile(1)->keyboardMap.buttons[0] = 57;
    SetupMatchPlayers();
    EXPECT_EQ(GetProfile(0)->device, kDeviceKeyboard);
    EXPECT_EQ(GetProfile(1)->device, kDeviceKeyboard);
    // Each reads the keyboard with its own map.
    EXPECT_EQ(GetProfile(1)->inputManager.GetKeyConfig().buttons[0], 57);
    EXPECT_EQ(GetProfile(0)->inputManager.GetKeyConfig().buttons[0], 44);
    EXPECT_EQ(GetMatchSettings()->players[1].binding, &GetProfile(1)->binding);

    // A joystick player 1 leaves a second player without a device unbound.
    input_.TapJoystickButton(0, 0);
    // Called directly because StartWithKeyboard would tap a key and make the keyboard the last
    // device again.
    StartBattle(kGameModeVersusPlayer, kReplayOff);
    JoinLoader();
    SetupMatchPlayers();
    // Device 0 is the first joystick, the one tapped above.
    EXPECT_EQ(GetProfile(0)->device, 0);
    EXPECT_EQ(GetProfile(1)->device, kDeviceUnbound);
    GetProfile(1)->SetDefaults();
}

TEST_F(BattleStartTest, TheSeedIsTheNextGeneratorWord) {
    StartWithKeyboard(kGameModeVersusComputer);
    // Seeded after the start, so only draws made by the set-up calls count.
    SeedRandom(4711);
    MersenneTwister expected;
    expected.Seed(4711);
    SetupMatchPlayers();
    EXPECT_EQ(GetMatchSettings()->seed, expected.Next());
    SetupStoryMatch();
    // This also proves that SetupMatchPlayers drew exactly one word: had it taken two, the story
    // seed would be the third word and differ from expected.
    EXPECT_EQ(GetMatchSettings()->seed, expected.Next());
}

// Character 6 on either side, with a deck lacking card 6, is moved to stage 14, 16 or 34 unless
// the match is already on one of them.
TEST_F(BattleStartTest, CharacterSixWithoutCardSixFightsOnItsThreeStages) {
    struct Case {
        const char* name;
        CharacterId character1, character2;
        std::deque<CardId> deck;
        int8_t stage;
        bool moved;
    };
    const Case cases[] = {
        {"player 1 affected on stage 3", 6, 0, {1, 2, 3}, 3, true},
        {"player 2 affected", 0, 6, {1, 2, 3}, 5, true},
        {"already on stage 16", 6, 0, {1, 2, 3}, 16, false},
        {"already on stage 34", 0, 6, {}, 34, false},
        {"the deck holds card 6", 6, 0, {1, 6, 3}, 3, false},
        {"another character", 5, 0, {1, 2, 3}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithKeyboard(kGameModeVersusPlayer);
        MatchSettings* match = GetMatchSettings();
        match->players[0].character = c.character1;
        match->players[1].character = c.character2;
        // Both players get the row's deck in slot 0, so the card check sees the same cards
        // whichever side has character 6.
        GetProfile(0)->decks[c.character1][0] = c.deck;
        GetProfile(1)->decks[c.character2][0] = c.deck;
        match->stage = c.stage;
        SeedRandom(99);
        MersenneTwister generator;
        generator.Seed(99);
        // Mirrors the draw order in SetupMatchPlayers: the first word becomes the match seed, the
        // second picks the stage. Swapping the two draws would change both values and break
        // replays of a known seed.
        generator.Next();  // the seed
        const uint32_t pick = ScaleRandomWord(generator.Next(), 3);
        SetupMatchPlayers();
        const int8_t stages[3] = {14, 16, 34};
        // The scaled pick is an index from 0 to 2, so a pick of 1 expects stage 16. Rows that are
        // not moved must keep the stage they came with.
        EXPECT_EQ(match->stage, c.moved ? stages[pick] : c.stage);
    }
}

TEST_F(BattleStartTest, StoryMatchHasTheScriptOpponent) {
    StartWithKeyboard(kGameModeStory);
    MatchSettings* match = GetMatchSettings();
    // Stage, music and player 2's binding get values that the story set-up has to clear; the
    // opponent is run by the script and must have no input of its own.
    match->stage = 4;
    match->music = 7;
    match->players[1].binding = &GetProfile(1)->binding;
    SetupStoryMatch();
    EXPECT_EQ(match->players[0].control, kControllerCpu);
    EXPECT_EQ(match->players[0].binding, &GetProfile(0)->binding);
    EXPECT_EQ(match->players[1].control, kControllerStory);
    EXPECT_EQ(match->players[1].binding, nullptr);
    EXPECT_EQ(match->stage, 0);
    EXPECT_EQ(match->music, 0);
}

}  // namespace
