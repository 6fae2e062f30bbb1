#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/manager/character_manager.h"
#include "battle/manager/null_battle_host.h"
#include "battle/replay/replay_recorder.h"
#include "battle/story/battle_manager_story.h"
#include "battle/story/info_manager_story.h"
#include "devtools/battle/dummy_fighter.h"
#include "devtools/battle/stub_story_sequence.h"
#include "effects/pattern_resources.h"
#include "support/built_common_pattern.h"
#include "support/fake_front_end.h"

// The front end of a story run: modes, the match settings, loader job 4 run at once, and a
// log of music, menus and saved replays.
class StoryHost : public NullBattleHost {
  public:
    StoryHost() { SetBattleHost(this); }
    ~StoryHost() override { SetBattleHost(nullptr); }
    std::int32_t GetGameMode() override { return gameMode; }
    std::int32_t GetReplayMode() override { return replayMode; }
    void SetReplayMode(std::int32_t mode) override { replayMode = mode; }
    MatchSettings* GetMatchSettings() override { return settings; }
    void StartLoaderJob(std::int32_t job) override {
        log.push_back("job " + std::to_string(job));
        if (job == 4 && loadNextOpponent) loadNextOpponent();
    }
    void StartMusicAsync(const char* path) override {
        log.push_back(std::string("music ") + (path ? path : "prepared"));
    }
    void PushContinueMenu(CBattleManagerStory&) override { log.push_back("continue menu"); }
    void PushEndMenu(CBattleManagerBase&) override { log.push_back("end menu"); }
    std::int32_t GetReplaySaving() override { return replaySaving; }
    void SaveReplayIfRecording() override { log.push_back("save replay"); }
    std::int32_t GetMenuButtonCounter(int button) override { return buttons[button]; }
    CInputManager* GetPlayerInput(int player) override { return playerInputs[player & 1]; }
    bool IsPlaybackFinished() override { return playbackFinished; }
    bool IsLoaderBusy() override { return loaderBusy; }

    std::int32_t gameMode = 0;
    std::int32_t replayMode = 0;
    std::int32_t replaySaving = 0;
    std::int32_t buttons[8] = {};
    CInputManager* playerInputs[2] = {};
    bool playbackFinished = false;
    bool loaderBusy = false;  // a job still runs on the loader thread
    MatchSettings* settings = nullptr;
    std::function<void()> loadNextOpponent;
    std::vector<std::string> log;
};

// A story run of test fighters (id 100) on the common pattern of the built archives, set up
// through the per-mode set-up with a stub story sequence.
class StoryBattleTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltCommonPattern()); }
    static void TearDownTestSuite() { UnloadBuiltCommonPattern(); }

    // Pattern cards 100 (3000 health, 10 s) and 101 (2000, 10 s), spell card 200 (5000).
    StoryBattleTest() {
        SetReplayRecorder(&recorder_);
        frontEnd_.folders[kTestFighterId] = kDummyFighterFolder;
        frontEnd_.cards[100] = CardData(255, 3000, 600, 0);
        frontEnd_.cards[101] = CardData(255, 2000, 600, 0);
        frontEnd_.cards[200] = CardData(255, 5000, 0, 0);
        ServeDummyFighterPattern();
        EXPECT_TRUE(RegisterCharacterFactory(kTestFighterId, &DummyFighter::Create));
        host_.settings = &settings_;
        host_.loadNextOpponent = [this] {
            if (GetStorySequence()) GetStorySequence()->ReadNextStage(&settings_.players[1]);
            PlayerSettings next = settings_.players[1];
            next.side = 1;
            characters_->CreateCharacter(2, next);
        };
        BattleObjectFactories factories;
        factories.manager = [](BattleObjectSet) { return std::make_unique<CBattleManagerStory>(); };
        factories.storySequence = [this] {
            auto story = std::make_unique<StubStorySequence>();
            story->stages = stages;
            story->labels.insert(extraLabels.begin(), extraLabels.end());
            story_ = story.get();
            return story;
        };
        SetBattleObjectFactories(factories);
    }
    ~StoryBattleTest() override {
        DeleteBattleObjects();
        SetBattleObjectFactories({});
        characters_.reset();
        RegisterCharacterFactory(kTestFighterId, nullptr);
        GetPatternResources().readFile = previousRead_;
        SetReplayRecorder(nullptr);
    }

    // Builds the story objects (with the sequence unless a single stage is asked for) and
    // starts the run with the test fighter against the first stage's opponent.
    void Start(bool withSequence = true) {
        if (withSequence) {
            CreateStoryBattleObjects();
        } else {
            CreateStoryStageBattleObjects();
        }
        manager_ = static_cast<CBattleManagerStory*>(GetBattleManager());
        hud_ = dynamic_cast<CInfoManagerStory*>(GetInfoManager());
        ASSERT_NE(hud_, nullptr);
        settings_.seed = 77;
        settings_.players[0].character = kTestFighterId;
        settings_.players[1].character = kTestFighterId;
        settings_.players[1].control = kControllerStory;
        if (settings_.players[1].deck.empty()) settings_.players[1].deck = {100, 101};
        manager_->Start(&settings_);
        ASSERT_NE(manager_->fighter1, nullptr);
        ASSERT_NE(manager_->fighter2, nullptr);
    }

    Character* Player() { return manager_->fighter1; }
    Character* Opponent() { return manager_->fighter2; }

    // Ticks until the phase is reached (or the tick leaves the battle); the ticks taken, or
    // -1 after `limit`.
    int RunUntilPhase(std::int32_t wanted, int limit = 1000) {
        for (int tick = 0; tick < limit; ++tick) {
            if (manager_->phase == wanted) return tick;
            lastExit_ = manager_->Update();
            if (lastExit_ != 0) return manager_->phase == wanted ? tick + 1 : -1;
        }
        return manager_->phase == wanted ? limit : -1;
    }
    // Ticks until the tick returns an exit code; that code, or 0 after `limit`.
    std::int32_t RunUntilExit(int limit = 2000) {
        for (int tick = 0; tick < limit; ++tick) {
            const std::int32_t exit = manager_->Update();
            if (exit != 0) return exit;
        }
        return 0;
    }
    // The fighter falls as a hit computation would fell it.
    void KnockOut(Character* fighter) {
        fighter->hp = 0;
        manager_->OnKnockOut(fighter);
    }
    // A blow of `damage` as the hit computation deals it: at 0 health the fighter falls.
    void Strike(Character* fighter, std::int16_t damage) {
        fighter->hp = static_cast<std::int16_t>(std::max(0, fighter->hp - damage));
        if (fighter->hp == 0) manager_->OnKnockOut(fighter);
    }
    // The fighters' own code gets up and declares itself ready for the next round.
    void GetUp() {
        for (Character* fighter : {Player(), Opponent()}) {
            fighter->knockOutState = kNotKnockedOut;
            fighter->roundReady = 1;
            if (fighter->hp <= 0) fighter->hp = fighter->maxHp;
        }
    }
    // A HUD effect (a banner) of this id is on screen.
    bool Shows(std::int32_t effect) {
        for (InfoEffectObject* object : hud_->effects.live) {
            if (object->action == effect) return true;
        }
        return false;
    }
    bool Logged(const std::string& entry) const {
        for (const std::string& line : story_ ? story_->log : std::vector<std::string>{}) {
            if (line == entry) return true;
        }
        return false;
    }

    decltype(PatternResources::readFile) previousRead_ = GetPatternResources().readFile;
    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    StoryHost host_;
    ReplayRecorder recorder_;
    std::unique_ptr<CCharacterManager> characters_ = std::make_unique<CCharacterManager>();
    MatchSettings settings_;
    std::vector<StubStorySequence::Stage> stages;
    std::vector<std::string> extraLabels;
    StubStorySequence* story_ = nullptr;
    CBattleManagerStory* manager_ = nullptr;
    CInfoManagerStory* hud_ = nullptr;
    std::int32_t lastExit_ = 0;
};
