// Ostlin's story actions: the barrages' rain and volleys, the storm's charge and its
// spikes both ways, the volleys' pieces by difficulty, the glide's ends, the phase start,
// and the scene actions' landings and ends.
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin_story_fixture.h"

namespace {
namespace ostlin_story_actions_test_local {

using namespace ostlin;

constexpr float kRainSpike = 5.0f;
constexpr float kAimedSpike = 6.0f;
constexpr float kStormSpike = 7.0f;
constexpr float kFlash = 4.0f;

class OstlinStoryActions : public OstlinStoryFixture {
  protected:
    // Starts `id` at difficulty `d` with a seed whose barrage takes `variant`, and traces.
    void StartBarrage(std::int16_t id, std::uint32_t d, std::int16_t variant) {
        frontEnd.difficulty = d;
        for (std::uint32_t seed = 1; seed < 200; ++seed) {
            Reset();
            if (id == kAirSpikeBarrage) fighter->y = 300.0f;
            Seed(seed);
            fighter->SetAction(id);
            ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 60), 0);
            if (fighter->actionCounters[0] != variant) continue;
            // Again from the same seed, traced from the start.
            Reset();
            if (id == kAirSpikeBarrage) fighter->y = 300.0f;
            Seed(seed);
            StartTrace();
            fighter->SetAction(id);
            return;
        }
        FAIL() << "no seed gives variant " << variant;
    }
};

TEST_F(OstlinStoryActions, TheAirBarragesRainStartsAtTick30AndGrowsWithTheDifficulty) {
    // Ticks 30 to the rain length on the difficulty's interval: once at 0, sixteen at 3.
    const int rain[] = {1, 3, 7, 16};
    for (std::uint32_t d = 0; d < 4; ++d) {
        StartBarrage(kAirSpikeBarrage, d, 0);
        RunWhileAction(kAirSpikeBarrage, 400);
        EXPECT_EQ(Created(kObjectStorm, kRainSpike), rain[d]) << d;
        EXPECT_EQ(Created(kObjectStorm, kFlash), rain[d]) << d;
        EXPECT_EQ(Created(kObjectStorm, kAimedSpike), 0) << d;
        // The rain skips to the last sequence and ends in the glide.
        EXPECT_EQ(fighter->action, kGlide) << d;
    }
}

TEST_F(OstlinStoryActions, TheGroundBarrageRainsFromTick0AndEndsInTheStoryStand) {
    const int rain[] = {7, 11, 17, 31};
    for (std::uint32_t d = 0; d < 4; ++d) {
        StartBarrage(kSpikeBarrage, d, 0);
        RunWhileAction(kSpikeBarrage, 400);
        EXPECT_EQ(Created(kObjectStorm, kRainSpike), rain[d]) << d;
        EXPECT_EQ(fighter->action, kStoryStand) << d;
    }
}

TEST_F(OstlinStoryActions, TheSparklesThenTheAimedVolleyByDifficulty) {
    // Volley ticks 0 to its length on its interval.
    const int volley[] = {6, 9, 14, 31};
    for (std::uint32_t d = 0; d < 4; ++d) {
        StartBarrage(kSpikeBarrage, d, 1);
        RunWhileAction(kSpikeBarrage, 600);
        EXPECT_EQ(Created(kObjectStorm, 10.0f) + Created(kObjectStorm, 11.0f), 16) << d;
        EXPECT_EQ(Created(kObjectStorm, kAimedSpike), volley[d]) << d;
        EXPECT_EQ(Created(kObjectStorm, kRainSpike), 0) << d;
        // Entering the last sequence glides on while the opponent stands.
        EXPECT_EQ(fighter->action, kGlide) << d;
    }
    StartBarrage(kSpikeBarrage, 0, 1);
    opponent->hp = 0;
    RunWhileAction(kSpikeBarrage, 600);
    // With the opponent down it falls instead, which on the floor stands at once.
    EXPECT_TRUE(fighter->action == kFall || fighter->action == kStand) << fighter->action;
}

TEST_F(OstlinStoryActions, TheStormChargesByDifficultyAndSendsSpikesBothWays) {
    struct Case {
        std::uint32_t d;
        int chargeEnd;  // the tick of part 1 at which it moves on
        int storm;      // the storm's ticks below 120 on its interval
    };
    for (const Case c : {Case{0, 240, 24}, Case{3, 120, 60}}) {
        Reset();
        frontEnd.difficulty = c.d;
        fighter->y = 300.0f;
        StartTrace();
        fighter->SetAction(kSpikeStorm);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 60), 0);
        const int charge = RunUntil([&] { return fighter->part != 1; }, 400);
        EXPECT_EQ(charge, c.chargeEnd) << c.d;
        RunWhileAction(kSpikeStorm, 800);
        EXPECT_EQ(Created(kObjectStorm, kStormSpike), 2 * c.storm) << c.d;
        int forward = 0;
        int back = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.params.size() < 3 || o.params[2] != kStormSpike) continue;
                (o.facing == fighter->facing ? forward : back) += 1;
            }
        }
        EXPECT_EQ(forward, back) << c.d;
        EXPECT_EQ(fighter->action, kFall) << c.d;
        EXPECT_FLOAT_EQ(fighter->gravity, 0.5f) << c.d;
    }
}

TEST_F(OstlinStoryActions, VolleysSendTheDifficultysPiecesAndEndInTheHover) {
    struct Case {
        std::int16_t id;
        std::uint32_t d;
        float kind;
        int pieces;  // volleys x groups x pieces
    };
    const Case cases[] = {
        {kSpikeVolleys, 0, 5.0f, 2 * 1 * 3}, {kSpikeVolleys, 3, 5.0f, 3 * 3 * 4},
        {kBombVolleys, 0, 6.0f, 2 * 1 * 6},  {kBombVolleys, 1, 6.0f, 2 * 1 * 10},
        {kBombVolleys, 3, 6.0f, 3 * 1 * 15},
    };
    for (const Case& c : cases) {
        Reset();
        frontEnd.difficulty = c.d;
        if (c.id == kBombVolleys) fighter->y = 150.0f;
        StartTrace();
        fighter->SetAction(c.id);
        RunWhileAction(c.id, 800);
        EXPECT_EQ(Created(kObjectBomb, c.kind), c.pieces) << c.id << " at " << c.d;
        EXPECT_EQ(Created(kObjectBomb, kFlash), c.pieces) << c.id << " at " << c.d;
        EXPECT_EQ(Created(kObjectBomb, 0.0f), 1) << "the orb";
        EXPECT_EQ(fighter->action, kHover);
        EXPECT_EQ(StoryTimer(*fighter), c.id == kBombVolleys ? 120 : 0);
    }
}

// Sequence 1 reached without entering it (sent there directly) has no interval yet: it
// fires nothing rather than dividing by zero.
TEST_F(OstlinStoryActions, VolleysSentStraightIntoTheirVolleyPartFireNothing) {
    fighter->y = 150.0f;
    fighter->SetAction(kBombVolleys);
    fighter->GotoPart(1);
    fighter->actionCounters[0] = 0;
    fighter->actionCounters[1] = 2;
    StartTrace();
    Run(5);
    EXPECT_EQ(Created(kObjectBomb, 6.0f), 0);
    EXPECT_EQ(fighter->action, kBombVolleys);
}

TEST_F(OstlinStoryActions, TheGlidesEndChoosesTheBarrageTheStormOrTheFall) {
    struct Case {
        float y;             // the start: 0 on the floor
        std::int16_t timer;  // story timer
        bool opponentDown;
        std::int16_t wants;  // when the glide ended high (work counter 1 = 0)
    };
    const Case cases[] = {
        {0.0f, 0, false, kAirSpikeBarrage},
        {0.0f, 600, false, kSpikeStorm},
        {0.0f, 0, true, kFall},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->y = c.y;
        StoryTimer(*fighter) = c.timer;
        if (c.opponentDown) opponent->hp = 0;
        fighter->SetAction(kGlide);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 30), 0);
        EXPECT_EQ(fighter->actionCounters[0], 0);
        EXPECT_GE(fighter->actionValues[0], 150.0f);
        EXPECT_LT(fighter->actionValues[0], 250.0f);
        EXPECT_EQ(fighter->facing, fighter->actionValues[1] >= fighter->x ? 1 : -1);
        RunWhileAction(kGlide, 300);
        EXPECT_EQ(fighter->action, c.wants) << c.timer << " " << c.opponentDown;
        if (c.wants == kSpikeStorm) {
            EXPECT_GE(StoryStep(*fighter), 1);
            EXPECT_LE(StoryStep(*fighter), 3);
            EXPECT_EQ(StoryTimer(*fighter), 0);
        }
    }
}

TEST_F(OstlinStoryActions, SceneActionsLandAndEndWhereTheScriptsLookForThem) {
    // 798 from the right: falls, slides to a stop, hops and lands at x 800.
    fighter->x = 1218.0f;
    fighter->y = 240.0f;
    fighter->gravity = 0.5f;
    fighter->SetAction(kDropInRight);
    RunWhileAction(kDropInRight, 400);
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    // 797 from the left slides in and stops at 480 at the latest, then stands.
    Reset();
    fighter->x = 0.0f;
    fighter->y = 240.0f;
    fighter->vx = 13.0f;
    fighter->gravity = 0.5f;
    fighter->SetAction(kDropInLeft);
    fighter->vx = 20.0f;  // fast enough to reach the line before it brakes to a stop
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 200), 0);
    for (int i = 0; i < 400 && fighter->action == kDropInLeft; ++i) {
        RunFrame();
        EXPECT_LE(fighter->x, 480.0f);
    }
    EXPECT_EQ(fighter->action, kStand);
    // 795 drops at 0.3 a frame and lands.
    Reset();
    fighter->y = 240.0f;
    fighter->SetAction(kDrop);
    RunWhileAction(kDrop, 400);
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    // 788 from sequence 15 falls, lands in 16 and ends in the story stand.
    Reset();
    fighter->SetActionAtPart(kSceneMoves, 15);
    fighter->y = 960.0f;
    fighter->vy = -15.0f;
    fighter->gravity = 0.5f;
    ASSERT_GT(RunUntil([&] { return fighter->part == 16; }, 200), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    // From 17 it hops (12 up, gravity 2) and lands in 19.
    ASSERT_GT(RunUntil([&] { return fighter->part == 17; }, 200), 0);
    EXPECT_FLOAT_EQ(fighter->gravity, 2.0f);
    ASSERT_GT(RunUntil([&] { return fighter->part == 19; }, 200), 0);
    // Sequence 20 holds 60 ticks; entering 22 goes back to 6.
    ASSERT_GT(RunUntil([&] { return fighter->part == 20; }, 200), 0);
    EXPECT_EQ(RunUntil([&] { return fighter->part != 20; }, 200), 61);
    ASSERT_GT(RunUntil([&] { return fighter->part == 6; }, 200), 0);
    EXPECT_EQ(fighter->action, kSceneMoves);
}

TEST_F(OstlinStoryActions, TheDashesRunAndHopBackIntoTheirLastPartAndStand) {
    const float start = fighter->x;
    fighter->SetAction(kStoryDash);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 30), 0);
    EXPECT_GT(fighter->vx, 12.0f);  // launched at 15 and slowing toward 12
    EXPECT_LT(fighter->vx, 15.0f);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 60), 0);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryDash; }, 60), 0);
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_GT(fighter->x, start);

    Reset();
    fighter->SetAction(kStoryBackDash);
    ASSERT_GT(RunUntil([&] { return fighter->y > 0.0f; }, 30), 0);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 60), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_LT(fighter->x, 480.0f);
    ASSERT_GT(RunUntil([&] { return fighter->action != kStoryBackDash; }, 60), 0);
    EXPECT_EQ(fighter->action, kStoryStand);
}

TEST_F(OstlinStoryActions, FlyOffAndPacing) {
    fighter->SetAction(kFlyOff);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 30), 0);
    EXPECT_EQ(fighter->stageBound, 0);
    EXPECT_FLOAT_EQ(fighter->vx, 10.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 25.0f);
    Run(10);
    EXPECT_NEAR(fighter->vy, 23.0f, 1e-3f);
    RunWhileAction(kFlyOff, 400);
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_GE(fighter->vy, 0.0f);

    // Pacing swings with the cosine of work value 1 and turns with it.
    Reset();
    fighter->SetAction(kPacing);
    RunFrame();
    EXPECT_FLOAT_EQ(fighter->actionValues[0], 5.0f);
    EXPECT_EQ(fighter->facing, 1);
    Run(20);  // 105 degrees: the swing goes back
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_GT(fighter->vx, 0.0f);
}

}  // namespace ostlin_story_actions_test_local
}  // namespace
