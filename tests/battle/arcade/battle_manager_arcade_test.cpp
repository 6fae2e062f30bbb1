// The arcade manager over matches of test fighters: the route from the match's seed, the
// opponents' stages, music, decks and palettes, the rewards, the final round after a double
// knock-out and the hand-over between matches.
#include "battle/arcade/battle_manager_arcade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/script_event_services.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/manager/character_manager.h"
#include "battle/manager/null_battle_host.h"
#include "devtools/battle/dummy_fighter.h"
#include "engine/core/random.h"
#include "support/built_common_pattern.h"
#include "support/fake_front_end.h"

namespace {

// The character table of the test: fighter n lives on stage 30 + n with music 40 + n, its
// default deck holds card n.
class ArcadeFrontEnd : public FakeFrontEnd {
  public:
    std::uint8_t GetCharacterStage(std::uint32_t id) override {
        return static_cast<std::uint8_t>(30 + id);
    }
    std::uint8_t GetCharacterMusic(std::uint32_t id) override {
        return static_cast<std::uint8_t>(40 + id);
    }
    void LoadDefaultDeck(std::deque<std::uint16_t>* out, std::uint32_t id) override {
        *out = {static_cast<std::uint16_t>(id)};
    }
    // Read through a member so that a test can switch it, which has to happen before Start, where
    // the route is drawn.
    bool IsLimitedDataMode() override { return limited; }

    bool limited = false;
};

// The front end between two arcade matches: the loader job builds the prepared opponent
// into slot 2 at once, the fade and the music are logged.
class ArcadeHost : public NullBattleHost, public IScriptEventServices {
  public:
    // The host installs itself for its whole lifetime and is taken out again in the reverse order,
    // so neither global pointer outlives it.
    ArcadeHost() {
        SetBattleHost(this);
        SetScriptEventServices(this);
    }
    ~ArcadeHost() override {
        SetScriptEventServices(nullptr);
        SetBattleHost(nullptr);
    }
    std::int32_t GetGameMode() override { return 1; }
    std::int32_t GetReplayMode() override { return replayMode; }
    MatchSettings* GetMatchSettings() override { return settings; }
    // Stands in for the loading: the opponent must already be in settings->players[1] when the job
    // starts. The settings are copied first, so setting the side to 1 for the new fighter leaves
    // the match settings as the manager wrote them. The job number is only logged.
    void StartLoaderJob(std::int32_t job) override {
        log.push_back("job " + std::to_string(job));
        PlayerSettings next = settings->players[1];
        next.side = 1;
        GetCharacterManager()->CreateCharacter(2, next);
    }
    // The job above finishes inside its own call, so there is nothing to wait for.
    bool IsLoaderBusy() override { return false; }
    // A test raises the flag to hold the manager in the middle of a fade.
    bool IsScreenFadingIn() override { return fading; }
    void StopMusic(std::uint32_t duration, std::uint32_t) override {
        log.push_back("stop music " + std::to_string(duration));
    }
    void PushEndMenu(CBattleManagerBase&) override { log.push_back("end menu"); }

    void ScreenFadeIn(std::uint32_t, std::int32_t frames) override {
        log.push_back("fade in " + std::to_string(frames));
    }
    void ScreenFadeOut(std::uint32_t, std::int32_t frames) override {
        log.push_back("fade out " + std::to_string(frames));
    }
    void LoadMusic(const char* path) override { log.push_back(std::string("load music ") + path); }
    // A null path asks for the music loaded earlier and is logged as "music prepared"; the
    // substitute text also keeps a null pointer out of the string concatenation.
    void StartMusicAsync(const char* path) override {
        log.push_back(std::string("music ") + (path ? path : "prepared"));
    }
    void ShowWeather(std::int32_t) override {}
    std::int32_t CurrentStage() override { return 0; }

    std::int32_t replayMode = 0;
    bool fading = false;
    // Points at the fixture's settings and does not own them; SetUp fills it in before a match can
    // start.
    MatchSettings* settings = nullptr;
    std::vector<std::string> log;
};

class ArcadeManagerTest : public testing::Test {
  protected:
    // The order matters: the pattern and the character factories come first, then the battle
    // system, then the factory of the arcade manager, and only then the battle objects that are
    // built through it.
    void SetUp() override {
        ASSERT_TRUE(LoadBuiltCommonPattern());
        ServeDummyFighterPattern();
        // Every fighter of the route is the test fighter.
        for (std::uint32_t id = 0; id < 20; ++id) {
            RegisterCharacterFactory(id, &DummyFighter::Create);
            frontEnd_.folders[id] = kDummyFighterFolder;
        }
        BattleSystemInit();
        BattleObjectFactories factories;
        // Replaces the manager factory alone, whatever object set is asked for, so the battle
        // objects are created around an arcade manager.
        factories.manager = [](BattleObjectSet) {
            return std::make_unique<CBattleManagerArcade>();
        };
        SetBattleObjectFactories(factories);
        CreateArcadeBattleObjects();
        // The cast gives null if another kind of manager was built, and the assertion below then
        // stops the test before it is used.
        manager_ = dynamic_cast<CBattleManagerArcade*>(GetBattleManager());
        ASSERT_NE(manager_, nullptr);
        host_.settings = &settings_;
    }
    // Shuts the system down while the factories and the pattern still exist, then clears the
    // registrations so that later tests do not inherit them.
    void TearDown() override {
        BattleSystemShutdown();
        SetBattleObjectFactories({});
        for (std::uint32_t id = 0; id < 20; ++id) RegisterCharacterFactory(id, nullptr);
        UnloadBuiltCommonPattern();
    }

    // Begins from blank settings so that nothing of an earlier match remains. The opponent's
    // character is left open here, because the manager takes it from the route and writes it back
    // into settings_ together with the stage, music and deck.
    void Start(std::uint32_t seed, std::uint32_t player = 2) {
        settings_ = MatchSettings{};
        settings_.seed = seed;
        settings_.players[0].character = player;
        settings_.players[1].side = 1;
        manager_->Start(&settings_);
        ASSERT_NE(manager_->fighter1, nullptr);
        ASSERT_NE(manager_->fighter2, nullptr);
    }

    // The match is decided: the opponent (or the player) lost it with the other's wins.
    void Decide(bool playerWins, std::uint8_t loserWins) {
        Character* loser = playerWins ? manager_->fighter2 : manager_->fighter1;
        Character* winner = playerWins ? manager_->fighter1 : manager_->fighter2;
        // The wins and the lost flag have to be in place before the phase changes, since SetPhase
        // hands out the rewards and prepares the next opponent within the call. The winner's own
        // matchLost is not cleared, so a test that turns the result round does that itself.
        loser->roundWins = loserWins;
        winner->roundWins = 2;
        loser->matchLost = 1;
        manager_->SetPhase(kPhaseMatchOver);
    }

    void RunIntro() {
        // The limit of 200 ticks turns an intro that does not end into a failed check below
        // instead of an endless loop.
        for (int tick = 0; tick < 200 && manager_->phase == kPhaseIntro; ++tick) manager_->Update();
        EXPECT_NE(manager_->phase, kPhaseIntro);
    }
    // Builds the log entry that LoadMusic leaves, for example "load music data/bgm/st44.ogg" for
    // music 44.
    static std::string PreparedMusic(int music) {
        return "load music data/bgm/st" + std::to_string(music) + ".ogg";
    }
    // Searches the host's log, while Count below searches the calls recorded by the fake front
    // end.
    bool Logged(const std::string& entry) const {
        return std::find(host_.log.begin(), host_.log.end(), entry) != host_.log.end();
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(frontEnd_.calls.begin(), frontEnd_.calls.end(), call));
    }

    // The member order is also the order of construction, so the battle globals exist before the
    // front end and the host and are destroyed after them.
    ScopedBattleGlobals globals_;
    ArcadeFrontEnd frontEnd_;
    ArcadeHost host_;
    MatchSettings settings_;
    CBattleManagerArcade* manager_ = nullptr;
};

TEST_F(ArcadeManagerTest, TheRouteComesFromTheMatchSeedWhateverTheGeneratorHeldBefore) {
    // Puts the generator into a state unrelated to seed 500; the second start below uses another
    // state, and both have to lead to the same route.
    SeedRandom(1);
    Start(500);
    // Route and settings are copied, because the second Start overwrites both.
    const ArcadeRoute route = manager_->route;
    const MatchSettings first = settings_;
    // Nine opponents are drawn and the first has already been taken off for this match.
    ASSERT_EQ(route.size(), 8u);
    // The first opponent left the route for the match, on its stage with its music and deck.
    EXPECT_EQ(manager_->fighter2->characterId, first.players[1].character);
    EXPECT_EQ(first.stage, 30 + static_cast<int>(first.players[1].character));
    EXPECT_EQ(first.music, 40 + static_cast<int>(first.players[1].character));
    EXPECT_EQ(first.players[1].deck,
              (std::deque<std::uint16_t>{static_cast<std::uint16_t>(first.players[1].character)}));
    // Its music is prepared with the match and starts when the intro ends.
    EXPECT_TRUE(Logged(PreparedMusic(first.music)));
    // At this point the music is loaded but not yet playing.
    EXPECT_FALSE(Logged("music prepared"));
    RunIntro();
    EXPECT_EQ(host_.log.back(), "music prepared");

    SeedRandom(99);
    RandomU32();
    Start(500);
    EXPECT_EQ(manager_->route, route);
    EXPECT_EQ(settings_.players[1].character, first.players[1].character);
    EXPECT_EQ(settings_.stage, first.stage);
}

TEST_F(ArcadeManagerTest, LimitedDataMeetsTheSevenPoolFightersThenEighteenAndNineteen) {
    frontEnd_.limited = true;
    Start(31);
    // Puts the first opponent back in front of the remaining eight, so the whole route of nine can
    // be checked by position.
    std::vector<std::int32_t> opponents = {
        static_cast<std::int32_t>(settings_.players[1].character)};
    opponents.insert(opponents.end(), manager_->route.begin(), manager_->route.end());
    ASSERT_EQ(opponents.size(), 9u);
    EXPECT_EQ(opponents[7], 18);
    EXPECT_EQ(opponents[8], 19);
    std::vector<std::int32_t> pool(opponents.begin(), opponents.begin() + 7);
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(pool, (std::vector<std::int32_t>{0, 1, 3, 4, 15, 16, 17}));
}

TEST_F(ArcadeManagerTest, WonMatchesAddTwoOrOneRewardsAndTheRunEndsWithThem) {
    Start(5);
    Decide(true, 0);  // 2 to 0
    EXPECT_EQ(manager_->rewardCount, 2);
    // The beaten fighter is still in place here, because the exchange waits for the transition
    // after the win quote.
    EXPECT_EQ(Count("award character " + std::to_string(manager_->fighter2->characterId)), 1);
    EXPECT_EQ(host_.log.back(), "job 4");
    // The prepared opponent stays at the front of the route until its match starts, so the
    // settings and the front have to agree.
    EXPECT_EQ(settings_.players[1].character, static_cast<std::uint32_t>(manager_->route.front()));
    // The same pair is decided again without a transition; one more reward on top of two makes
    // three.
    Decide(true, 1);  // 2 to 1
    EXPECT_EQ(manager_->rewardCount, 3);
    // A lost match adds nothing and its win quote ends the run with the rewards.
    manager_->fighter2->matchLost = 0;
    Decide(false, 1);
    EXPECT_EQ(manager_->rewardCount, 3);
    // Drops the awards logged by the won matches, so the counts below cover the end of the run
    // alone.
    frontEnd_.calls.clear();
    manager_->SetPhase(kPhaseWinQuote);
    for (int tick = 0; tick < 2000 && manager_->phase == kPhaseWinQuote; ++tick) manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseEnd);
    // One random award for each of the three rewards collected.
    EXPECT_EQ(Count("award random"), 3);
    EXPECT_EQ(Count("award list " + std::to_string(manager_->fighter1->characterId)), 1);
    EXPECT_EQ(host_.log.back(), "end menu");
}

TEST_F(ArcadeManagerTest, AnOpponentThatIsThePlayersFighterWearsTheSecondPalette) {
    Start(5, 4);
    // The route is written by hand, so the mirror match against fighter 4 does not depend on a
    // seed.
    manager_->route = {4, 7};
    manager_->PrepareNextOpponent();
    EXPECT_EQ(settings_.players[1].character, 4u);
    EXPECT_EQ(settings_.players[1].palette, 1);
    manager_->route = {7};
    manager_->PrepareNextOpponent();
    // The palette is written for each prepared opponent; a value left over from the mirror match
    // would still be 1.
    EXPECT_EQ(settings_.players[1].palette, 0);
}

TEST_F(ArcadeManagerTest, ADoubleKnockOutAlwaysLeadsToAFinalRound) {
    Start(5);
    manager_->SetPhase(kPhaseFight);
    // The player leads 1 to 0, so an ordinary round win would bring the second win and decide the
    // match.
    manager_->fighter1->roundWins = 1;
    manager_->fighter2->roundWins = 0;
    manager_->fighter1->knockOutState = kKnockedOut;
    manager_->fighter2->knockOutState = kKnockedOut;
    manager_->CheckRoundEnd();
    EXPECT_EQ(manager_->phase, kPhaseRoundOver);
    // The leader gains nothing and the other side is raised to 1, which gives 1 to 1 with one
    // round left to decide.
    EXPECT_EQ(manager_->fighter1->roundWins, 1);
    EXPECT_EQ(manager_->fighter2->roundWins, 1);
    EXPECT_EQ(manager_->roundNumber, CBattleManager::kFinalRound);
    // A sum of zero means that neither fighter is marked as having lost the match.
    EXPECT_EQ(manager_->fighter1->matchLost + manager_->fighter2->matchLost, 0);
}

TEST_F(ArcadeManagerTest, TheNextOpponentComesInBehindAFadeToBlack) {
    Start(5);
    // Kept to compare addresses and not read through after the exchange.
    Character* first = manager_->fighter2;
    Decide(true, 0);
    const std::uint32_t next = settings_.players[1].character;
    // Taken before the transition, since the route shrinks only when the next match starts.
    const std::size_t left = manager_->route.size();
    manager_->SetPhase(kPhaseWinQuote);
    for (int tick = 0; tick < 2000 && !manager_->transition; ++tick) manager_->Update();
    ASSERT_TRUE(manager_->transition);
    EXPECT_EQ(host_.log[host_.log.size() - 2], "stop music 1000");
    // In this log "fade in" is the step that darkens the screen and "fade out" the one that shows
    // it again.
    EXPECT_EQ(host_.log.back(), "fade in 60");
    // Nothing happens while the screen still darkens.
    host_.fading = true;
    manager_->Update();
    EXPECT_EQ(manager_->fighter2, first);
    host_.fading = false;
    // A single tick after the fade carries out the whole hand-over: new fighter, intro phase,
    // round 0 and the fade back.
    manager_->Update();
    EXPECT_FALSE(manager_->transition);
    EXPECT_NE(manager_->fighter2, first);
    EXPECT_EQ(manager_->fighter2->characterId, next);
    EXPECT_EQ(manager_->phase, kPhaseIntro);
    EXPECT_EQ(manager_->roundNumber, 0);
    EXPECT_EQ(manager_->route.size(), left - 1);
    EXPECT_EQ(host_.log.back(), "fade out 60");
    // The shared fighter table and the player's target have to follow the exchange, or they would
    // still point at the previous opponent.
    EXPECT_EQ(GetBattleGlobals().fighters[1], manager_->fighter2);
    EXPECT_EQ(manager_->fighter1->target, manager_->fighter2);
    // The next match prepares the new opponent's music and its intro starts it.
    EXPECT_EQ(host_.log[host_.log.size() - 2], PreparedMusic(settings_.music));
    RunIntro();
    EXPECT_EQ(host_.log.back(), "music prepared");
    EXPECT_EQ(settings_.music, 40 + static_cast<int>(next));
}

TEST_F(ArcadeManagerTest, FighterSixWithoutCardSixFightsEveryMatchOnItsThreeStages) {
    // Several seeds are tried because 34 is also the ordinary stage of opponent 4 (30 + 4),
    // whereas 14 and 16 lie below the test's table altogether. Start puts no cards into the
    // player's deck, which gives the case without card 6.
    for (std::uint32_t seed : {3u, 4u, 5u}) {
        Start(seed, 6);
        EXPECT_TRUE(settings_.stage == 14 || settings_.stage == 16 || settings_.stage == 34)
            << static_cast<int>(settings_.stage);
        // Deciding the match prepares the next opponent, so the second check covers the stage
        // chosen between matches as well as the one chosen by Start.
        Decide(true, 0);
        EXPECT_TRUE(settings_.stage == 14 || settings_.stage == 16 || settings_.stage == 34)
            << static_cast<int>(settings_.stage);
    }
}

}  // namespace
