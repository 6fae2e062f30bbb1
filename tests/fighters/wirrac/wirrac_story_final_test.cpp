// Wirrac's final battle: the boss steps as a table, the health thresholds that start a new
// phase, the whole run from the entrance through the knock-out that breaks the floor to the
// second stage's fight, and the core's objects, which all end once the boss goes.
#include <algorithm>

#include "fighters/wirrac/wirrac_fixture.h"
#include "fighters/wirrac/wirrac_story.h"
#include "support/recorded_script_events.h"
#include "support/recorded_stage_calls.h"

namespace {
namespace wirrac_story_final_test_local {

using namespace wirrac;

class WirracFinalBattle : public WirracFixture {
  protected:
    // The boss fighting (750 part 1) on card 17 at `difficulty`, its phases all passed so
    // that only the steps act.
    void Fighting(std::uint32_t difficulty) {
        Reset();
        MakeStory({17}, difficulty);
        fighter->SetActionAtPart(kStoryBoss, 1);
        BossPhase(*fighter) = 4;
    }
    std::size_t Count(std::int16_t id, float part) {
        const auto objects = Objects(*fighter, id);
        return static_cast<std::size_t>(
            std::count_if(objects.begin(), objects.end(), [part](const CharacterObject* o) {
                return o->params.size() > 2 && o->params[2] == part;
            }));
    }
    RecordedScriptEvents events;
    RecordedStageCalls stage;
};

// Each step gives its attack mode; when the story timer runs out it moves on, step 1 choosing
// by the health left (alternating, the stream first and every third time, the last stream).
TEST_F(WirracFinalBattle, TheBossStepsMoveOnByTimerAndHealth) {
    struct Case {
        const char* name;
        std::int16_t step;
        std::int16_t hp;
        std::int16_t counter;
        std::int16_t latch;
        std::uint32_t difficulty;
        std::int16_t timer;  // before the call, which counts it down first
        std::int16_t wantStep;
        std::int16_t wantTimer;
        std::int16_t wantMode;
        std::int16_t wantCounter;
    };
    const Case cases[] = {
        {"rest holds", 0, 10000, 0, 0, 1, 1, 0, 240, kModeRest, 0},
        {"motes run", 1, 10000, 0, 0, 1, 5, 1, 4, kModeMotes, 0},
        {"full health: rings", 1, 9000, 0, 0, 1, 1, 2, 120, kModeMotes, 0},
        {"three quarters: rings", 1, 6000, 0, 0, 1, 1, 2, 120, kModeMotes, 1},
        {"then beams", 1, 6000, 1, 0, 1, 1, 3, 60, kModeMotes, 0},
        {"half: the stream first", 1, 3000, 0, 0, 1, 1, 4, 180, kModeMotes, 1},
        {"every third the stream", 1, 3000, 3, 1, 1, 1, 4, 180, kModeMotes, 4},
        {"last quarter", 1, 1000, 0, 0, 1, 1, 7, 60, kModeStream, 0},
        {"last quarter, easiest", 1, 1000, 0, 0, 0, 1, 7, 120, kModeStream, 0},
        {"rings end", 2, 9000, 0, 0, 1, 1, 6, 60, kModeRest, 0},
        {"beams end", 3, 9000, 0, 0, 1, 1, 6, 60, kModeRest, 0},
        {"stream into turret", 4, 3000, 0, 0, 1, 1, 5, 180, kModeTurret, 0},
        {"turret runs", 5, 3000, 0, 0, 1, 9, 5, 8, kModeTurret, 0},
        {"turret ends", 5, 3000, 0, 0, 1, 1, 6, 60, kModeRest, 0},
        {"pause ends", 6, 3000, 0, 0, 1, 1, 1, 120, kModeMotes, 0},
        {"last stream into turret with rings", 7, 1000, 0, 0, 1, 1, 8, 60, kModeTurretRings, 0},
        {"last turret ends", 8, 1000, 0, 0, 1, 1, 1, 30, kModeRest, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighting(c.difficulty);
        fighter->hp = c.hp;
        fighter->aiStep() = c.step;
        fighter->aiTimer() = c.timer;
        StoryCounter(*fighter) = c.counter;
        StoryLatch(*fighter) = c.latch;
        StoryStage(*fighter) = 1;
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->aiStep(), c.wantStep);
        EXPECT_EQ(fighter->aiTimer(), c.wantTimer);
        EXPECT_EQ(AttackMode(*fighter), c.wantMode);
        EXPECT_EQ(StoryCounter(*fighter), c.wantCounter);
        // A new step starts its attack afresh.
        EXPECT_EQ(StoryStage(*fighter), c.wantStep == c.step ? 1 : 0);
    }
}

// One hit from 8000 to 2000 passes all three thresholds in the same tick: three shocks, and
// the boss untouchable for 180 frames while the ring bullets burst.
TEST_F(WirracFinalBattle, APhaseBeginsAtEachThresholdPassed) {
    struct Case {
        std::int16_t hp;
        std::int16_t phase;
        std::int16_t wantPhase;
    };
    for (const Case& c : {Case{8000, 1, 1}, Case{7500, 1, 2}, Case{6000, 2, 2}, Case{4000, 1, 3},
                          Case{2000, 1, 4}, Case{100, 4, 4}}) {
        SCOPED_TRACE(c.hp);
        Fighting(2);
        BossPhase(*fighter) = c.phase;
        fighter->hp = c.hp;
        fighter->UpdateStoryAI();
        const std::size_t phases = static_cast<std::size_t>(c.wantPhase - c.phase);
        EXPECT_EQ(BossPhase(*fighter), c.wantPhase);
        EXPECT_EQ(Count(kObjectBossCore, kPhaseShockPart), phases);
        EXPECT_EQ(fighter->strikeInvulTimer, phases > 0 ? 180 : 0);
        EXPECT_FLOAT_EQ(PhaseCooldown(*fighter), phases > 0 ? 2.0f : 0.0f);
    }
}

// The ring bullets in flight burst as a phase begins.
TEST_F(WirracFinalBattle, RingBulletsBurstWhenAPhaseBegins) {
    Fighting(3);
    const float bullet[3] = {0.0f, 4.0f, 2.0f};
    fighter->CreateObject(kObjectBossCore, 300.0f, 300.0f, 1, 1, bullet, 3);
    fighter->objects->UpdateAll();
    ASSERT_EQ(Count(kObjectBossCore, 2.0f), 1u);
    PhaseCooldown(*fighter) = 2.0f;
    fighter->objects->UpdateAll();
    EXPECT_EQ(Count(kObjectBossCore, 2.0f), 0u);
    EXPECT_EQ(Count(kObjectBossCore, 3.0f), 1u) << "its flash";
}

// From the entrance to the second stage: the card declared and the stage's end held, the
// boss fading in and fighting; knocked out on its last card it lies in wait (never getting
// up) until the marker has landed (asking for the second stage ahead as it lies down), rumbles
// 300 ticks, breaks the floor and raises it, moves to the second stage, settles and fights
// again at full health, and lets go of the hold.
TEST_F(WirracFinalBattle, TheLastCardBreaksTheFloorAndFightsOnOnTheSecondStage) {
    Seed(5);
    MakeStory({17}, 1);
    fighter->SetAction(kStoryStand);
    ASSERT_EQ(StoryUntilAction(kStoryFinalEntrance, 3), 1);
    ASSERT_GT(StoryUntilAction(kStoryBoss, 200), 0);
    EXPECT_EQ(fighter->holdsStageEnd, 1);
    EXPECT_EQ(fighter->part, 2) << "fading in";
    const int fadeIn = RunUntil([&] { return fighter->part == 1; }, 200);
    ASSERT_GT(fadeIn, 80);
    StoryFrame();
    EXPECT_EQ(BossPhase(*fighter), 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_EQ(Count(kObjectBossCore, kCorePart), 1u);

    // Knocked out: the common fall, then it waits in part 4 instead of getting up, while
    // the marker it threw up flies.
    fighter->hp = 0;
    fighter->knockOutState = kKnockedOutInStory;
    fighter->y = 0.0f;
    fighter->SetAction(99);
    ASSERT_GT(RunUntil([&] { return fighter->part == 4; }, 200), 0);
    EXPECT_EQ(Count(kObjectBossCore, kCorePart), 0u) << "the core goes with the boss";
    EXPECT_EQ(stage.calls, std::vector<std::string>{"ahead 6"})
        << "the second stage is built while the floor breaks";
    ASSERT_GT(RunUntil([&] { return fighter->storyDefeatStage == kDefeatMarkerLanded; }, 400), 0);
    EXPECT_EQ(fighter->action, 99) << "the last card never gets up";
    EXPECT_EQ(fighter->part, 4);

    // The marker landed: 300 ticks of rumbling, then the white flash and the broken floor.
    EXPECT_EQ(RunUntil([&] { return fighter->part == 5; }, 400), 300);
    ASSERT_FALSE(events.fades.empty());
    EXPECT_EQ(events.fades.back().argb, 0xFFFFFFFFu);
    EXPECT_EQ(events.fades.back().frames, 20);
    EXPECT_EQ(Objects(*fighter, kObjectBrokenSegment).size(), 8u);

    // The pieces rise 40 a tick; the first at 1000 moves the fight to the second stage.
    const int rise = RunUntilAction(kStoryBoss, 100);
    EXPECT_GE(rise, 25);
    EXPECT_LE(rise, 27);
    EXPECT_EQ(fighter->part, 0);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_FLOAT_EQ(opponent->x, 480.0f);
    EXPECT_EQ(stage.calls, (std::vector<std::string>{"ahead 6", "stage 6 0 async", "sky 6"}));

    // Arrival: the floor at 200 settles after 120 ticks by 1 a tick, with the new music.
    Run(2);
    EXPECT_FLOAT_EQ(opponent->y, 200.0f);
    EXPECT_FLOAT_EQ(fighter->segmentHeights[3], 200.0f);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 400), 300);
    ASSERT_FALSE(events.music.empty());
    EXPECT_EQ(events.music.back(), "data/bgm/st06.ogg");
    EXPECT_FLOAT_EQ(fighter->segmentHeights[0], 0.0f);
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->knockOutState, kNotKnockedOut);
    EXPECT_EQ(fighter->roundReady, 1);
    EXPECT_EQ(BossPhase(*fighter), 1);
    EXPECT_EQ(fighter->holdsStageEnd, 0) << "the second stage's knock-out ends the stage";
}

// A knock-out that is not the final battle's last card gets up as the common one does.
TEST_F(WirracFinalBattle, AnyOtherKnockOutGetsUp) {
    for (std::initializer_list<std::uint16_t> hand :
         {std::initializer_list<std::uint16_t>{17, 13}, std::initializer_list<std::uint16_t>{13}}) {
        Reset();
        MakeStory(hand, 1);
        fighter->hp = 0;
        fighter->SetAction(99);
        EXPECT_GT(RunUntilAction(199, 200), 0) << *hand.begin();
    }
}

// Whatever the core threw, everything of it ends once the boss leaves 750.
TEST_F(WirracFinalBattle, EveryPieceOfTheCoreEndsOnceTheBossGoes) {
    for (std::uint32_t difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        Fighting(difficulty);
        Seed(11 + difficulty);
        fighter->hp = 2400;
        fighter->aiStep() = 1;
        fighter->aiTimer() = 1;
        std::size_t most = 0;
        for (int frame = 0; frame < 1500; ++frame) {
            StoryFrame();
            most = std::max(most, Objects(*fighter, kObjectBossCore).size());
            if (frame == 700) fighter->hp = 5000;
        }
        EXPECT_GT(most, 20u) << "the core threw something";
        EXPECT_EQ(fighter->action, kStoryBoss);
        fighter->SetAction(kStoryStand);
        fighter->controllerKind = 0;
        EXPECT_GT(RunUntil([&] { return Objects(*fighter, kObjectBossCore).empty(); }, 4000), 0);
    }
}

}  // namespace wirrac_story_final_test_local
}  // namespace
