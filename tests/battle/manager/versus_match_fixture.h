#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_manager.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/manager/null_battle_host.h"
#include "battle/manager/win_quote_player.h"
#include "battle/match_settings.h"
#include "devtools/battle/dummy_fighter.h"
#include "support/built_common_pattern.h"
#include "support/fake_front_end.h"

// A win-quote player that logs its calls, knows the labels a test gives it and plays for a
// set number of frames.
class FakeWinQuotePlayer : public IWinQuotePlayer {
  public:
    struct Log {
        std::vector<std::string> calls;
        std::set<std::string> labels;
        int frames = 10;
        int stepped = 0;
        std::string jumpedTo;
    };
    explicit FakeWinQuotePlayer(Log* log) : log_(log) {}
    void Init() override { log_->calls.push_back("init"); }
    void Clear() override { log_->calls.push_back("clear"); }
    bool LoadScript(const std::string& path) override {
        log_->calls.push_back("load " + path);
        return true;
    }
    void AddCharacter(const std::string& slot, const std::string& folder, std::uint8_t side,
                      float x, float y, std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        log_->calls.push_back("add " + slot + " " + folder + " " + std::to_string(side) + " " +
                              std::to_string(static_cast<int>(x)) + " " +
                              std::to_string(static_cast<int>(y)) + " " + std::to_string(r) + " " +
                              std::to_string(g) + " " + std::to_string(b));
    }
    bool GotoLabel(const std::string& label) override {
        if (log_->labels.count(label) == 0) return false;
        log_->jumpedTo = label;
        return true;
    }
    std::int8_t ScenarioStep() override { return ++log_->stepped < log_->frames ? 1 : 0; }
    void Draw() override {}

  private:
    Log* log_;
};

// The front end's side of the tick for a versus match: a game mode, sounds, menus pushed and
// the win-quote player.
class VersusHost : public NullBattleHost {
  public:
    VersusHost() { SetBattleHost(this); }
    ~VersusHost() override { SetBattleHost(nullptr); }
    std::int32_t GetGameMode() override { return gameMode; }
    std::int32_t GetReplayMode() override { return replayMode; }
    void PlaySoundEffect(int id) override { sounds.push_back(id); }
    void PushPauseMenu(CBattleManagerBase&, bool practice) override {
        pauseMenus.push_back(practice);
    }
    void PushEndMenu(CBattleManagerBase&) override { ++endMenus; }
    std::uint32_t GetCurrentMusicHash() override { return musicHash; }
    void LoadMusic(const char* path) override { musicLoaded.push_back(path); }
    void StartMusicAsync(const char* path) override { musicStarted.push_back(path ? path : ""); }
    std::unique_ptr<IWinQuotePlayer> CreateWinQuotePlayer() override {
        return std::make_unique<FakeWinQuotePlayer>(&winQuote);
    }
    void PlayPracticeRecording() override { inputSteps.push_back("play"); }
    void HandlePracticeKeys() override { inputSteps.push_back("keys"); }
    void RecordPracticeInput() override { inputSteps.push_back("record"); }

    std::int32_t gameMode = 3;
    std::int32_t replayMode = 0;
    std::uint32_t musicHash = 0;
    std::vector<std::string> musicLoaded;
    // The paths StartMusicAsync was given; "" starts the prepared music.
    std::vector<std::string> musicStarted;
    std::vector<int> sounds;
    std::vector<bool> pauseMenus;
    int endMenus = 0;
    FakeWinQuotePlayer::Log winQuote;
    std::vector<std::string> inputSteps;
};

// A versus match between two test fighters on the built data: the battle system started,
// the versus manager and HUD made, the match started with `seed`.
class VersusMatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBuiltCommonPattern());
        ServeDummyFighterPattern();
        RegisterCharacterFactory(kTestFighterId, &DummyFighter::Create);
        frontEnd_.folders[kTestFighterId] = kDummyFighterFolder;
        BattleSystemInit();
        CreateVersusBattleObjects();
        manager_ = dynamic_cast<CBattleManager*>(GetBattleManager());
        ASSERT_NE(manager_, nullptr);
        hud_ = GetInfoManager();
        ASSERT_NE(hud_, nullptr);
    }
    void TearDown() override {
        BattleSystemShutdown();
        RegisterCharacterFactory(kTestFighterId, nullptr);
        UnloadBuiltCommonPattern();
    }

    void StartMatch(std::uint32_t seed = 7) {
        MatchSettings settings;
        settings.seed = seed;
        for (int side = 0; side < 2; ++side) {
            settings.players[side].character = kTestFighterId;
            settings.players[side].side = static_cast<std::uint8_t>(side);
        }
        manager_->Start(&settings);
        ASSERT_NE(manager_->fighter1, nullptr);
        ASSERT_NE(manager_->fighter2, nullptr);
    }

    // Ticks until the phase changes (or `limit` ticks pass); returns the ticks run.
    int TicksUntilPhaseChanges(int limit = 5000) {
        const std::int32_t start = manager_->phase;
        for (int ticks = 1; ticks <= limit; ++ticks) {
            lastExit_ = manager_->Update();
            if (manager_->phase != start || lastExit_ != 0) return ticks;
        }
        return -1;
    }

    // Knocks `loser` out the way a finishing hit does: its health to 0 through direct damage
    // and the knocked-out action.
    void KnockOut(Character& loser) {
        Character& winner =
            &loser == manager_->fighter1 ? *manager_->fighter2 : *manager_->fighter1;
        manager_->DealDirectDamage(winner, loser, loser.hp, 1000, 1, false);
        loser.SetAction(kKnockedOutAction);
    }

    static constexpr std::int16_t kKnockedOutAction = 99;

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    VersusHost host_;
    CBattleManager* manager_ = nullptr;
    CInfoManagerBase* hud_ = nullptr;
    std::int32_t lastExit_ = 0;
};
