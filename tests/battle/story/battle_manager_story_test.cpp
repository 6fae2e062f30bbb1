// The story battle manager over a headless story run of test fighters and a stub story
// sequence: lives, spell cards, intermissions, continues, the next stage and the end.
#include "battle/story/battle_manager_story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "battle/character/actions/common_action_ids.h"
#include "battle/manager/battle_state_hash.h"
#include "battle/manager/null_battle_scenery.h"
#include "battle/object/character_object.h"
#include "battle/session/battle_system_session.h"
#include "battle/story/story_battle_fixture.h"
#include "effects/weather_globals.h"
#include "engine/input/input_manager_ex.h"

namespace {

using StoryManagerTest = StoryBattleTest;

TEST_F(StoryManagerTest, ARunPlaysEveryStageToTheEndingThroughSpellCardsAndScenes) {
    stages = {{kTestFighterId, {100, 101}, {1}}, {kTestFighterId, {200}, {}}};
    Start();
    EXPECT_EQ(story_->log.front(), "start 100 0");
    EXPECT_TRUE(Logged("read stage 0"));
    EXPECT_TRUE(Logged("stage script 0"));
    EXPECT_EQ(host_.replayMode, kReplayModeRecording);  // story battles are always recorded
    EXPECT_EQ(recorder_.GetRecordCount(), 2);
    EXPECT_EQ(Player()->roundWins, 3);  // lives
    EXPECT_EQ(manager_->continues, 3);
    EXPECT_EQ(hud_->slideOut, 30);
    EXPECT_EQ(manager_->phase, kPhaseIntro);
    EXPECT_EQ(Opponent()->maxHp, 3000);
    EXPECT_EQ(Opponent()->handCount, 2);

    // The opening scene plays its frames, then the round call waits for its banner.
    EXPECT_EQ(RunUntilPhase(kPhaseRoundCall), story_->sceneFrames + 1);
    EXPECT_TRUE(Shows(13));
    // The HUD slides in while the round-call banner runs until it signals the fight.
    const int call = RunUntilPhase(kPhaseFight);
    ASSERT_GT(call, 0);
    EXPECT_EQ(hud_->slideOut, std::max(0, 30 - call));
    RunUntilPhase(-1, 30);
    EXPECT_EQ(hud_->slideOut, 0);

    // The first spell card falls: the next one becomes the opponent's health.
    KnockOut(Opponent());
    EXPECT_EQ(Opponent()->knockOutState, kKnockedOutInStory);
    manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseRoundOver);
    EXPECT_EQ(manager_->stageValue, 1);
    EXPECT_EQ(Opponent()->maxHp, 2000);
    EXPECT_EQ(Opponent()->handCount, 1);
    EXPECT_TRUE(Shows(18));
    GetUp();
    EXPECT_EQ(RunUntilPhase(kPhaseFight), 1);  // no round call between spell cards

    // The last card falls: the stage is won and the next opponent loads at once.
    KnockOut(Opponent());
    manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseMatchOver);
    EXPECT_EQ(Opponent()->matchLost, 1);
    // No damage taken; neither card was declared, so neither counts as captured.
    EXPECT_TRUE(Logged("scores 0 0 -2"));
    EXPECT_EQ(host_.log.back(), "job 4");
    EXPECT_TRUE(Shows(17));
    EXPECT_EQ(characters_->GetSlotState(2), CharacterSlotState::kReady);

    // Match over, the closing scene "Win", then the next stage from its opening scene.
    Character* first = Opponent();
    EXPECT_EQ(RunUntilPhase(kPhaseWinQuote), 301);
    EXPECT_TRUE(Logged("goto Win"));
    EXPECT_EQ(RunUntilPhase(kPhaseIntro), story_->sceneFrames + 1);
    EXPECT_NE(Opponent(), first);
    EXPECT_EQ(GetBattleGlobals().fighters[1], Opponent());
    EXPECT_EQ(Player()->target, Opponent());
    EXPECT_EQ(Opponent()->target, Player());
    EXPECT_EQ(hud_->opponentGauges.fighter, Opponent());
    EXPECT_EQ(Player()->hp, Player()->maxHp);
    EXPECT_EQ(Player()->roundWins, 3);
    EXPECT_TRUE(Logged("stage script 1"));
    EXPECT_EQ(recorder_.GetLastStoredIndex(), 1);
    EXPECT_EQ(Opponent()->maxHp, 5000);

    // The last stage: its closing scene ends the story.
    RunUntilPhase(kPhaseFight);
    KnockOut(Opponent());
    manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseMatchOver);
    EXPECT_EQ(frontEnd_.calls.back(), "award list 100");
    EXPECT_EQ(RunUntilExit(), kBattleToEnding);
}

// The next opponent is built on the loader thread while the closing scene plays. A scene
// that ends before it is ready holds the stage, changing nothing, until it is; the frames
// go on meanwhile instead of the game thread waiting for the loader.
TEST_F(StoryManagerTest, AClosingSceneEndedBeforeTheNextOpponentIsBuiltHoldsTheStage) {
    stages = {{kTestFighterId, {100}, {}}, {kTestFighterId, {200}, {}}};
    Start();
    RunUntilPhase(kPhaseFight);
    KnockOut(Opponent());
    manager_->Update();
    Character* first = Opponent();
    ASSERT_EQ(RunUntilPhase(kPhaseWinQuote), 301);
    host_.loaderBusy = true;
    // The scene's frames, and the frame that finds it ended.
    for (int frame = 0; frame <= story_->sceneFrames; ++frame) {
        EXPECT_EQ(manager_->Update(), kBattleContinue);
    }
    const auto held_counter = manager_->phaseFrameCounter;
    const std::uint64_t held = HashBattleState(GetBattleGlobals(), manager_);
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(manager_->Update(), kBattleContinue);
    EXPECT_EQ(manager_->phase, kPhaseWinQuote);
    EXPECT_EQ(Opponent(), first);
    EXPECT_FALSE(Logged("stage script 1"));
    // Nothing but the phase's frame count moved.
    manager_->phaseFrameCounter = held_counter;
    EXPECT_EQ(HashBattleState(GetBattleGlobals(), manager_), held);

    host_.loaderBusy = false;
    EXPECT_EQ(manager_->Update(), kBattleContinue);
    EXPECT_EQ(manager_->phase, kPhaseIntro);
    EXPECT_NE(Opponent(), first);
    EXPECT_TRUE(Logged("stage script 1"));
}

// The ending starts its scenario on the story's player as soon as the battle is left; the
// battle's release runs later on the loader thread and must leave that player alone.
TEST_F(StoryManagerTest, LeavingTheBattleClearsTheScenarioAndItsReleaseLeavesItAlone) {
    stages = {{kTestFighterId, {100}, {}}};
    Start();
    BattleSystemSession session;
    session.LeaveMatch();
    EXPECT_EQ(std::count(story_->log.begin(), story_->log.end(), "clear scenario"), 1);
    session.ReleaseMatch();
    EXPECT_EQ(std::count(story_->log.begin(), story_->log.end(), "clear scenario"), 1);
    EXPECT_EQ(manager_->fighter1, nullptr);
}

// The scenery a story asks for ahead: the first stage's behind the loading screen, and the
// release of the battle data lets one never asked for go.
class ScenerySpy : public NullBattleScenery {
  public:
    ScenerySpy() { SetBattleScenery(this); }
    ~ScenerySpy() override { SetBattleScenery(nullptr); }
    void Clear() override { log.push_back("clear"); }
    void PrepareStage(std::int32_t stage) override {
        log.push_back("prepare " + std::to_string(stage));
    }
    void DropPreparedStage() override { log.push_back("drop"); }
    std::vector<std::string> log;
};

TEST_F(StoryManagerTest, TheFirstStagesSceneryIsBuiltAtTheStartAndTheReleaseLetsAnyGo) {
    ScenerySpy scenery;
    stages = {{kTestFighterId, {100}, {}, 31}};
    Start();
    EXPECT_EQ(scenery.log, (std::vector<std::string>{"clear", "prepare 31"}));
    BattleSystemSession session;
    session.ReleaseMatch();
    EXPECT_EQ(scenery.log, (std::vector<std::string>{"clear", "prepare 31", "clear", "drop"}));
}

TEST_F(StoryManagerTest, LivesRunOutIntoTheContinueMenuAndAContinueRestartsTheStage) {
    stages = {{kTestFighterId, {100, 101}, {0, 0, 0, 7}}};
    Start();
    RunUntilPhase(kPhaseFight);
    // Three lives: each knock-out takes one and the round goes on.
    for (int lives = 2; lives >= 0; --lives) {
        SCOPED_TRACE(lives);
        KnockOut(Player());
        manager_->Update();
        EXPECT_EQ(manager_->phase, kPhaseRoundOver);
        EXPECT_EQ(Player()->roundWins, lives);
        EXPECT_EQ(manager_->lifeLost, 1);
        EXPECT_TRUE(Shows(22));
        GetUp();
        EXPECT_EQ(RunUntilPhase(kPhaseFight), 1);
    }
    // Knocked out with no life left: the stage is lost.
    Opponent()->DeclareCard(0);
    KnockOut(Player());
    manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseMatchOver);
    EXPECT_EQ(Player()->matchLost, 1);
    EXPECT_EQ(Opponent()->spellTimer, -1);
    EXPECT_EQ(manager_->stageValue, 0);  // a list value, not a special end
    ASSERT_GE(frontEnd_.calls.size(), 2u);
    EXPECT_EQ(frontEnd_.calls[frontEnd_.calls.size() - 2], "award character 100");
    EXPECT_EQ(frontEnd_.calls.back(), "award list 100");
    EXPECT_EQ(RunUntilPhase(kPhaseWinQuote), 301);
    EXPECT_TRUE(Logged("goto Lose"));
    EXPECT_EQ(RunUntilPhase(kPhaseEnd), story_->sceneFrames + 1);
    EXPECT_EQ(host_.log.back(), "continue menu");
    EXPECT_EQ(manager_->Update(), kBattleToSelection);

    // The continue menu takes a continue: the stage's values and the opponent's cards are
    // back, the run is no longer recorded, and the round call starts with three lives.
    Opponent()->hp = 10;
    frontEnd_.calls.clear();
    manager_->continues = 2;
    manager_->Continue();
    EXPECT_EQ(host_.replayMode, 0);
    EXPECT_EQ(Player()->roundWins, 3);
    EXPECT_EQ(Player()->matchLost, 0);
    EXPECT_EQ(Player()->knockOutState, kNotKnockedOut);
    EXPECT_EQ(Opponent()->handCount, 2);
    EXPECT_EQ(Opponent()->hp, 3000);
    EXPECT_TRUE(Logged("restore values"));
    EXPECT_TRUE(Logged("reset scenario"));
    EXPECT_TRUE(Logged("goto Continue"));
    EXPECT_EQ(story_->Update(), 0);  // the continue scene ran to its stop
    EXPECT_NE(std::find(frontEnd_.calls.begin(), frontEnd_.calls.end(), "clear pending"),
              frontEnd_.calls.end());
    EXPECT_EQ(manager_->phase, kPhaseRoundCall);
    EXPECT_EQ(hud_->slideOut, 30);
    EXPECT_EQ(GetBattleGlobals().BattleFrameCounter, 0u);
    RunUntilPhase(kPhaseFight);
    KnockOut(Player());
    manager_->Update();
    EXPECT_EQ(Player()->roundWins, 2);

    // Without continues the end menu follows.
    manager_->continues = 0;
    manager_->SetPhase(kPhaseEnd);
    EXPECT_EQ(host_.log.back(), "end menu");
}

TEST_F(StoryManagerTest, AHighStageValuePlaysAnIntermissionAndResumesWithoutARoundCall) {
    stages = {{kTestFighterId, {100, 101}, {12}}};
    extraLabels = {"Intermission12"};
    Start();
    RunUntilPhase(kPhaseFight);
    RunUntilPhase(-1, 40);
    KnockOut(Opponent());
    manager_->Update();
    EXPECT_EQ(manager_->phase, kPhaseIntermission);
    EXPECT_TRUE(Logged("goto Intermission12"));
    EXPECT_TRUE(Shows(18));
    GetUp();
    EXPECT_EQ(RunUntilPhase(kPhaseFight), story_->sceneFrames + 1);
    // The HUD slid out during the scene and no round call was shown.
    EXPECT_EQ(hud_->slideOut, story_->sceneFrames + 1);
    EXPECT_FALSE(Shows(13));
    EXPECT_EQ(Opponent()->maxHp, 2000);
}

// The last card of an opponent that holds the stage's end outlives its knock-out: the stage
// runs on through the defeat until the opponent gets up (and is beaten again without the
// hold) or lets go of the hold while down; either way the reward comes once, at the end.
TEST_F(StoryManagerTest, AnOpponentHoldingTheEndKeepsItsLastCardUntilItLetsGo) {
    struct Case {
        const char* name;
        bool holds;
        bool getsUp;
    };
    for (const Case& c : {Case{"no hold", false, false}, Case{"held, gets up", true, true},
                          Case{"held, let go while down", true, false}}) {
        SCOPED_TRACE(c.name);
        frontEnd_.calls.clear();
        stages = {{kTestFighterId, {100}, {}}};
        Start();
        RunUntilPhase(kPhaseFight);
        Opponent()->holdsStageEnd = c.holds ? 1 : 0;
        KnockOut(Opponent());
        manager_->Update();
        if (c.holds) {
            EXPECT_EQ(RunUntilPhase(kPhaseMatchOver, 200), -1);
            EXPECT_EQ(manager_->phase, kPhaseFight);
            EXPECT_EQ(Opponent()->handCount, 1);
            EXPECT_EQ(Opponent()->matchLost, 0);
            EXPECT_EQ(std::count(frontEnd_.calls.begin(), frontEnd_.calls.end(), "award random"),
                      0);
            if (c.getsUp) {
                GetUp();
                Opponent()->holdsStageEnd = 0;
                RunUntilPhase(-1, 10);
                EXPECT_EQ(manager_->phase, kPhaseFight);
                KnockOut(Opponent());
            } else {
                Opponent()->holdsStageEnd = 0;
            }
            manager_->Update();
        }
        EXPECT_EQ(manager_->phase, kPhaseMatchOver);
        EXPECT_EQ(Opponent()->handCount, 0);
        EXPECT_EQ(Opponent()->matchLost, 1);
        const auto awards =
            std::count(frontEnd_.calls.begin(), frontEnd_.calls.end(), "award random");
        EXPECT_EQ(awards, 1);
    }
}

// Captures and timers of a beaten spell card, by what happened in the frame it fell.
TEST_F(StoryManagerTest, ABeatenCardCountsMissedCapturesAndExpiredTimers) {
    struct Case {
        const char* name;
        bool declared;
        bool playerDownToo;
        std::int32_t timer;
        std::int32_t missed;
        std::int32_t expired;
    };
    for (const Case& c :
         {Case{"captured", true, false, 100, 0, 0}, Case{"not declared", false, false, 100, -1, 0},
          Case{"life lost the same frame", true, true, 100, -1, 0},
          Case{"timer ran out", true, false, 0, 0, -1}}) {
        SCOPED_TRACE(c.name);
        stages = {{kTestFighterId, {100, 101}, {1}}};
        Start();
        RunUntilPhase(kPhaseFight);
        Opponent()->cardDeclared = c.declared ? 1 : 0;
        Opponent()->spellTimer = c.timer;
        if (c.playerDownToo) KnockOut(Player());
        KnockOut(Opponent());
        manager_->CheckRoundEnd();
        EXPECT_EQ(manager_->missedCaptureTally, c.missed);
        EXPECT_EQ(manager_->expiredTimerTally, c.expired);
        EXPECT_EQ(manager_->lifeLost, 0);
        EXPECT_EQ(manager_->phase, kPhaseRoundOver);
    }
}

TEST_F(StoryManagerTest, ASingleStageFightsOnTheOpponentsStageAndEndsByTheSavingSetting) {
    host_.gameMode = 7;
    frontEnd_.difficulty = 1;
    struct Case {
        std::int32_t saving;
        std::int32_t exit;
        const char* logged;
    };
    for (const Case& c :
         {Case{0, kBattleToTitle, "save replay"}, Case{1, kBattleToTitle, "save replay"},
          Case{2, kBattleToTitle, nullptr}, Case{4, kBattleContinue, "end menu"}}) {
        SCOPED_TRACE(c.saving);
        host_.log.clear();
        host_.replaySaving = c.saving;
        settings_.players[1].deck = {100};
        Start(false);
        EXPECT_EQ(GetStorySequence(), nullptr);
        EXPECT_EQ(host_.replayMode, 0);  // only story mode records by itself
        EXPECT_EQ(manager_->phase, kPhaseRoundCall);
        EXPECT_EQ(host_.log.front(), "music data/bgm/st00.ogg");
        RunUntilPhase(kPhaseFight);
        KnockOut(Opponent());
        manager_->Update();
        ASSERT_EQ(manager_->phase, kPhaseMatchOver);
        std::int32_t exit = 0;
        for (int tick = 0; tick < 300; ++tick) {
            exit = manager_->Update();
            ASSERT_EQ(exit, 0) << tick;
        }
        exit = manager_->Update();
        EXPECT_EQ(exit, c.exit);
        if (c.logged) {
            EXPECT_EQ(host_.log.back(), c.logged);
        }
    }
}

// Playback of the last stage leaves on the tick the recorded game went on from the match
// over, without running that tick's frame.
TEST_F(StoryManagerTest, PlaybackOfTheLastStageLeavesTheMatchOverBeforeItsLastFrame) {
    stages = {{kTestFighterId, {100}, {}}};
    host_.replayMode = kReplayModePlayback;
    Start();
    RunUntilPhase(kPhaseFight);
    KnockOut(Opponent());
    manager_->Update();
    ASSERT_EQ(manager_->phase, kPhaseMatchOver);
    for (int tick = 0; tick < 300; ++tick) ASSERT_EQ(manager_->Update(), 0) << tick;
    const std::uint32_t frames = GetBattleGlobals().BattleFrameCounter;
    EXPECT_EQ(manager_->Update(), kBattleToTitle);
    EXPECT_EQ(GetBattleGlobals().BattleFrameCounter, frames);
    EXPECT_EQ(manager_->phase, kPhaseMatchOver);
}

// Replay playback plays the scenes at once, and cancel quits only once its counter reads 2.
TEST_F(StoryManagerTest, PlaybackRunsScenesAtOnceAndQuitsOnASecondFrameOfCancel) {
    stages = {{kTestFighterId, {100}, {}}};
    host_.replayMode = kReplayModePlayback;
    Start();
    EXPECT_EQ(host_.replayMode, kReplayModePlayback);
    EXPECT_EQ(manager_->Update(), 0);
    EXPECT_EQ(manager_->phase, kPhaseRoundCall);
    EXPECT_EQ(story_->Update(), 0);  // the opening scene has stopped
    host_.buttons[2] = 1;
    EXPECT_EQ(manager_->Update(), 0);
    host_.buttons[2] = 2;
    EXPECT_EQ(manager_->Update(), kBattleToTitle);
    host_.buttons[2] = 0;
    host_.playbackFinished = true;
    EXPECT_EQ(manager_->Update(), kBattleToTitle);
}

TEST_F(StoryManagerTest, StoryHoldsTheWeatherTimerAtZero) {
    stages = {{kTestFighterId, {100}, {}}};
    Start();
    RunUntilPhase(kPhaseFight);
    GetWeatherGlobals().WeatherTimer = 500;
    manager_->Update();
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 0);
}

// The opponent of a finished stage is deleted on the deleter thread: nothing of the player's
// may still point at it. The player's object that it was credited to and aimed at is
// released or credited to the player; the collision lists forget it. Run under
// AddressSanitizer, a use of the deleted opponent fails the test.
TEST_F(StoryManagerTest, TheNextStageLeavesNothingPointingAtTheReleasedOpponent) {
    stages = {{kTestFighterId, {100}, {}}, {kTestFighterId, {100}, {}}};
    Start();
    RunUntilPhase(kPhaseFight);
    Character* leaving = Opponent();
    const float params[2] = {0.0f, 500.0f};
    CharacterObject* credited = Opponent()->objects->CreateObject(
        nullptr, Opponent(), DummyFighter::kProjectileAction, 900.0f, 0.0f, -1, 1, params, 2);
    CharacterObject* aimed = Player()->objects->CreateObject(
        nullptr, Player(), DummyFighter::kProjectileAction, 300.0f, 0.0f, 1, 1, params, 2);
    CharacterObject* creditedToLeaving = Player()->objects->CreateObject(
        nullptr, leaving, DummyFighter::kProjectileAction, 300.0f, 0.0f, 1, 1, params, 2);
    ASSERT_NE(credited, nullptr);
    ASSERT_EQ(aimed->target, leaving);
    creditedToLeaving->target = Player();
    manager_->Update();  // the objects enter the collision lists
    KnockOut(Opponent());
    RunUntilPhase(kPhaseIntro, 2000);
    ASSERT_NE(Opponent(), leaving);
    for (int i = 0; i < 500 && characters_->PendingDeletions() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(characters_->PendingDeletions(), 0u);
    for (CharacterObject* object : Player()->objects->GetObjectList()) {
        EXPECT_NE(object->comboOwner, leaving);
        EXPECT_NE(object->target, leaving);
    }
    for (int side = 0; side < 2; ++side) {
        for (AttackObject* object : manager_->lists.attack[side]) EXPECT_NE(object->owner, leaving);
    }
    // The next stage's frames run with the player's objects in play.
    RunUntilPhase(kPhaseFight);
    RunUntilPhase(-1, 60);
    EXPECT_EQ(Player()->target, Opponent());
}

// An opponent's last pattern may lift the player off the floor (a flooded stage fought in the
// air) and end the stage by time-out with the player still there. The next stage starts with
// the player on its floor again: left floating, it would fight every later stage in the air.
TEST_F(StoryManagerTest, TheNextStageStartsThePlayerOnItsFloorWhateverTheLastStageLeft) {
    stages = {{kTestFighterId, {100}, {}}, {kTestFighterId, {100}, {}}};
    Start();
    RunUntilPhase(kPhaseFight);
    Player()->noFloor = 1;
    Player()->snapToFloor = 0;
    Player()->stageBound = 0;
    Player()->castsShadow = false;
    KnockOut(Opponent());
    ASSERT_GT(RunUntilPhase(kPhaseIntro, 2000), 0);
    EXPECT_EQ(Player()->noFloor, 0);
    EXPECT_EQ(Player()->snapToFloor, 1);
    EXPECT_EQ(Player()->stageBound, 1);
    EXPECT_TRUE(Player()->castsShadow);
}

// A beaten card's opponent lies in its knock-out 99 and gets up by its own code, in the
// round-over or during the intermission. It comes back with the next card's full health: at 0
// (a standing fighter keeps 1) the first light blow before that card's declaration would beat
// the card unfought. An intermission scene skipped at once (the skip button held) waits for
// it to be up: the fight's check would otherwise take the next card off the lying opponent.
TEST_F(StoryManagerTest, AnOpponentGettingUpForItsNextCardHasThatCardsHealth) {
    struct Case {
        const char* name;
        std::int8_t stageValue;
        int sceneFrames;
        std::int32_t phaseWhileDown;
    };
    for (const Case& c : {Case{"round over", 1, 3, kPhaseRoundOver},
                          Case{"intermission", 12, 200, kPhaseIntermission},
                          Case{"intermission skipped", 12, 1, kPhaseIntermission}}) {
        SCOPED_TRACE(c.name);
        stages = {{kTestFighterId, {100, 101}, {c.stageValue}}};
        extraLabels = {"Intermission12"};
        Start();
        story_->sceneFrames = c.sceneFrames;
        RunUntilPhase(kPhaseFight);
        Opponent()->SetAction(common_action::kKnockedOut);
        KnockOut(Opponent());
        manager_->Update();
        ASSERT_EQ(manager_->phase, c.phaseWhileDown);
        for (int tick = 0; tick < 400 && Opponent()->knockOutState != kNotKnockedOut; ++tick) {
            manager_->Update();
            ASSERT_EQ(Opponent()->handCount, 1) << "a card taken off the lying opponent";
            if (Opponent()->knockOutState != kNotKnockedOut) {
                ASSERT_EQ(manager_->phase, c.phaseWhileDown) << "the fight resumed without it";
            }
        }
        ASSERT_EQ(Opponent()->knockOutState, kNotKnockedOut) << "never got up";
        EXPECT_EQ(Opponent()->maxHp, 2000);
        EXPECT_EQ(Opponent()->hp, 2000);
        ASSERT_GE(RunUntilPhase(kPhaseFight), 0);
        Strike(Opponent(), 300);
        manager_->Update();
        EXPECT_EQ(manager_->phase, kPhaseFight) << "a card beaten unfought";
        EXPECT_EQ(Opponent()->handCount, 1);
    }
}

// The player loses a life in the frame the opponent's card falls and the intermission starts:
// both lie in 99 and get up by themselves during it; the player comes back whole as after a
// round-over, and the fight resumes once both are up, with no second life or card taken.
TEST_F(StoryManagerTest, BothDownIntoAnIntermissionGetUpWhole) {
    stages = {{kTestFighterId, {100, 101}, {12}}};
    extraLabels = {"Intermission12"};
    Start();
    story_->sceneFrames = 1;
    RunUntilPhase(kPhaseFight);
    for (Character* fighter : {Player(), Opponent()}) {
        fighter->SetAction(common_action::kKnockedOut);
        KnockOut(fighter);
    }
    manager_->Update();
    ASSERT_EQ(manager_->phase, kPhaseIntermission);
    EXPECT_GT(RunUntilPhase(kPhaseFight, 400), 0);
    EXPECT_EQ(Player()->knockOutState, kNotKnockedOut);
    EXPECT_EQ(Player()->hp, Player()->maxHp);
    EXPECT_EQ(Player()->roundWins, 2);
    EXPECT_EQ(Opponent()->hp, 2000);
    EXPECT_EQ(Opponent()->handCount, 1);
}

// A time-out (knock-out state 3) that a fighter's own time-up sets while the round-over runs
// decides the stage at once, as the fight's check would: the player it sends out of the stage
// never gets up to be ready, and the round-over would wait for ever.
TEST_F(StoryManagerTest, ATimeOutDuringTheRoundOverDecidesTheStage) {
    struct Case {
        const char* name;
        bool playerTimedOut;
    };
    for (const Case& c : {Case{"the player's", true}, Case{"the opponent's own", false}}) {
        SCOPED_TRACE(c.name);
        stages = {{kTestFighterId, {100, 101}, {}}};
        Start();
        RunUntilPhase(kPhaseFight);
        KnockOut(Player());  // a lost life: the player lies down
        manager_->Update();
        ASSERT_EQ(manager_->phase, kPhaseRoundOver);
        RunUntilPhase(-1, 10);
        if (c.playerTimedOut) {
            Player()->roundWins = 0;
            Player()->knockOutState = kStorySpecialEnd;
        } else {
            Opponent()->knockOutState = kStorySpecialEnd;
        }
        manager_->Update();
        EXPECT_EQ(manager_->phase, kPhaseMatchOver);
        EXPECT_EQ(Player()->matchLost, c.playerTimedOut ? 1 : 0);
        EXPECT_EQ(Opponent()->handCount, 2) << "no card is beaten by a time-out";
        RunUntilPhase(kPhaseWinQuote);
        EXPECT_TRUE(Logged("goto Timeout"));
    }
}

// A missing or damaged story table gives no stages: the battle goes back to the title.
TEST_F(StoryManagerTest, AStoryWithoutStagesLeavesForTheTitle) {
    stages = {};
    Start();
    EXPECT_EQ(manager_->Update(), kBattleToTitle);
}

// The scenes wait on player 1's own device, which the system reads every frame; the
// fighter's binding is only read in the fighting phases, so a scene given it would never
// see the press that ends its first page.
TEST_F(StoryManagerTest, TheScenesReadPlayerOnesOwnDeviceNotTheFightersBinding) {
    stages = {{kTestFighterId, {100}, {}}};
    CInputManagerEx device;
    CInputManagerEx fighterManager;
    InputBinding binding{&fighterManager, 0};
    host_.playerInputs[0] = &device;
    settings_.players[0].binding = &binding;
    Start();
    EXPECT_EQ(story_->input, &device);
}

}  // namespace
