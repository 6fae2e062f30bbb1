// Wirrac's story opponent: each pattern group's moves after its declaration, the falling
// pieces counted on busy ticks, the scenario events as a table, and the story actions that
// raise the floor: the leap's rings (720) and the raised floor (740) with its volley (741).
#include "fighters/wirrac/wirrac_story.h"

#include <cmath>

#include "battle/floor_table.h"
#include "fighters/wirrac/wirrac_fixture.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "support/story_event_bench.h"

namespace {
namespace wirrac_story_test_local {

using namespace wirrac;

class WirracStory : public StoryEventBench<WirracFixture> {
  protected:
    // Story frames until the fighter is in `id`; the frames run, or -1.
    int Until(std::int16_t id, int limit) { return StoryUntilAction(id, limit); }
    // The falling pieces on the stage (they fall for longer than these tests run).
    std::size_t Pieces() {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectAnchor)) n += o->part == 9;
        return n;
    }
    // The objects `id` at part `part` made since the trace began.
    std::size_t Made(std::int16_t id, float part) {
        std::size_t n = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                n += o.action == id && o.params.size() > 2 && o.params[2] == part;
            }
        }
        return n;
    }
};

// The orb (then a hop), the leap, the anchor volley and the raised floor, each after the
// card's declaration; the raised floor is followed by the volley above the lowest
// difficulty only.
TEST_F(WirracStory, EachPatternGroupOpensAndStartsItsMoves) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t first;
        std::int16_t then;  // -1: none
    };
    const Case cases[] = {
        {1, kStoryRollingOrb, kStoryHop},
        {6, kStoryFloorWave, -1},
        {10, kStoryVolley, kStoryHop},
        {12, kStoryRaisedFloor, kStoryStand},
        {13, kStoryRaisedFloor, kStoryRotatingVolley},
    };
    for (const Case& c : cases) {
        Reset();
        Seed(3);
        MakeStory({c.pattern}, c.pattern % 4);
        fighter->SetAction(kStoryStand);
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Until(kStoryDeclaration, 2), 1);
        EXPECT_GT(Until(c.first, 200), 0);
        if (c.then >= 0) {
            EXPECT_GT(Until(c.then, 600), 0);
        }
        EXPECT_EQ(fighter->cardDeclared, 1);
    }
}

// Patterns 8-11: the count runs on busy ticks only, and a piece falls on every call at which
// it is a multiple of the difficulty's interval (also on one that finds the fighter idle).
TEST_F(WirracStory, PiecesFallAtEveryIntervalOfBusyTicks) {
    const int intervals[] = {120, 80, 60, 50};
    for (std::uint32_t d = 0; d < 4; ++d) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(8 + d)}, d);
        fighter->cardDeclared = 1;
        fighter->aiStep() = 1;
        fighter->SetAction(kStoryVolley);
        fighter->storyAiCounter = intervals[d] - 1;
        StoryFrame();
        EXPECT_EQ(fighter->storyAiCounter, intervals[d]) << d;
        EXPECT_EQ(Pieces(), 1u) << d;
        StoryFrame();
        EXPECT_EQ(Pieces(), 1u) << d;
        // Idle, the count stands: the piece of this count falls again as the volley starts.
        fighter->SetAction(kStoryStand);
        fighter->storyAiCounter = intervals[d];
        StoryFrame();
        EXPECT_EQ(fighter->storyAiCounter, intervals[d]) << d;
        EXPECT_EQ(Pieces(), 2u) << d;
        EXPECT_EQ(fighter->action, kStoryVolley) << d;
    }
}

TEST_F(WirracStory, PlacingEventsPutTheFighterInItsEntrance) {
    const SceneEventCase cases[] = {
        // The drops' entry sets their fall (15 down under 0.5).
        {9, kStoryEnterLeft, 0, 100.0f, 2.0f, 1, 0.0f, -15.0f, 0.5f},
        {50, kStoryEnterLeft, 0, 480.0f, 960.0f, 1, 0.0f, -15.0f, 0.5f},
        {101, kStoryEnterRight, 0, 800.0f, 960.0f, 1, 0.0f, -15.0f, 0.5f},
        // 250 before the opponent (at 800 facing left), turned to face it, high above.
        {105, kStoryDrop, 0, 550.0f, 960.0f, 1, 0.0f, -15.0f, 0.5f},
        // The scripted drop stands still until its program sets its fall.
        {134, kStoryScriptedDrop, 0, 800.0f, 100.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
    for (const auto& [kind, action] :
         {std::pair{110u, kStoryJumpIn}, std::pair{132u, kStoryCameraRise},
          std::pair{135u, kStoryStamp}, std::pair{137u, kStoryHeavyStamp}}) {
        Reset();
        EXPECT_FALSE(fighter->OnScriptEvent(kind)) << kind;
        EXPECT_EQ(fighter->action, action) << kind;
    }
}

TEST_F(WirracStory, WaitsHoldUntilTheStoryStandAndUnknownKindsAreDone) {
    const WaitEventCase cases[] = {
        {102, 0, 0, true},           {102, kStoryStand, 0, false},
        {106, kStoryDrop, 1, true},  {111, kStoryStand, 0, false},
        {136, kStoryStamp, 0, true}, {138, kStoryStand, 0, false},
        {7, kStoryStand, 0, true},   {7, 0, 0, false},
    };
    for (const WaitEventCase& c : cases) {
        Reset();
        CheckWaitEvent(c);
    }
    Reset();
    EXPECT_FALSE(fighter->OnScriptEvent(77)) << "an unknown kind is done";
    EXPECT_FALSE(fighter->OnScriptEvent(139));
    EXPECT_EQ(fighter->scriptResume, 1);
    CheckWeatherEvents();
}

// 130 holds the camera 180 up; 131 brings it down a unit a frame and is busy until it is
// down.
TEST_F(WirracStory, TheCameraDescentTakesOneHundredEightyFrames) {
    EXPECT_FALSE(fighter->OnScriptEvent(130));
    int busy = 0;
    while (fighter->OnScriptEvent(131) && busy < 500) ++busy;
    EXPECT_EQ(busy, 179);
    EXPECT_EQ(ScriptedCounter(*fighter), 0);
}

// The leap lands within 20 of the opponent and puts the eight wave segments under the stage
// once; its rings then raise the segments about the landing one, up to the difficulty's
// height and reach (two rings at the lowest, seven at the highest), and the floor follows.
TEST_F(WirracStory, TheLeapsRingsRaiseTheFloorAboutItsLanding) {
    struct Case {
        std::uint32_t difficulty;
        float highest;
        int reach;
    };
    for (const Case& c : {Case{0, 150.0f, 2}, Case{3, 500.0f, 7}}) {
        Reset();
        Seed(5);
        MakeStory({static_cast<std::uint16_t>(4 + c.difficulty)}, c.difficulty);
        StartTrace();
        fighter->SetAction(kStoryFloorWave);
        ASSERT_GT(RunUntil([&] { return fighter->part == 4; }, 300), 0);
        EXPECT_LE(std::abs(fighter->x - opponent->x), 20.0f + 1.0f);
        EXPECT_EQ(Made(kObjectWaveSegment, 0.0f), 1u);
        EXPECT_EQ(Objects(*fighter, kObjectWaveSegment).size(), 8u);
        const int landing = LandingSegment(*fighter);
        Run(100);
        for (int k = 0; k < Wirrac::kFloorSegments; ++k) {
            const float h = fighter->segmentHeights[static_cast<std::size_t>(k)];
            SCOPED_TRACE(k);
            EXPECT_LT(h, c.highest);
            if (k == landing || std::abs(k - landing) > c.reach) {
                EXPECT_EQ(h, 0.0f);
            }
        }
        // The segments have reached their heights and hold the floor there.
        for (int k = 0; k < Wirrac::kFloorSegments; ++k) {
            EXPECT_NEAR(FloorHeightAt(160.0f * k + 80.0f),
                        fighter->segmentHeights[static_cast<std::size_t>(k)], 1.0f)
                << k;
        }
        // A second leap finds the segments standing.
        fighter->SetAction(kStoryFloorWave);
        ASSERT_GT(RunUntil([&] { return fighter->part == 4; }, 300), 0);
        EXPECT_EQ(Objects(*fighter, kObjectWaveSegment).size(), 8u);
    }
}

// A leap that a raised step between the fighters stops short of the opponent lands at its
// foot and goes on to its drop and rings; it used to wait in the air part for ever.
TEST_F(WirracStory, ALeapStoppedShortOfTheOpponentGoesOnWhereItLands) {
    Reset();
    Seed(5);
    MakeStory({4}, 0);
    SetFloorHeight(600.0f, 700.0f, 2000.0f);
    fighter->SetAction(kStoryFloorWave);
    ASSERT_GT(RunUntil([&] { return fighter->part == 4; }, 300), 0);
    EXPECT_LT(fighter->x, 600.0f);
    EXPECT_EQ(fighter->y, 0.0f);
    EXPECT_GT(RunUntil([&] { return fighter->action != kStoryFloorWave; }, 300), 0);
}

// The leap dives onto the opponent and strikes it once: the rings level the segment it lands
// on, so a player standing inside that segment, in the open or cornered at the wall, is met
// only by the dive.
TEST_F(WirracStory, TheLeapsDiveStrikesTheOpponentBelowIt) {
    for (const float standing : {800.0f, 40.0f}) {
        SCOPED_TRACE(standing);
        Reset();
        Seed(5);
        MakeStory({4}, 0);
        opponentGuardsNothing = true;
        opponent->x = standing;
        fighter->SetAction(kStoryFloorWave);
        bool reeled = false;
        for (int frame = 0; frame < 300 && fighter->action == kStoryFloorWave; ++frame) {
            RunFrameAndCollide();
            reeled = reeled || opponent->IsInHitStun();
        }
        EXPECT_TRUE(reeled);
        EXPECT_LT(opponent->hp, opponent->maxHp);
        EXPECT_EQ(fighter->hitsLeft, 0);
    }
}

// 740 on 0:10 raises every segment to 150 random over a base (250 at the lowest difficulty,
// else 350) less 125 a segment away from the fighter's; 741 then fires pairs of lobbed shots
// opposite each other, the pair turning 20 a time, at the difficulty's interval.
TEST_F(WirracStory, TheRaisedFloorFallsOffAwayFromTheFighterAndTheVolleyTurns) {
    for (std::uint32_t d : {0u, 2u}) {
        Reset();
        Seed(9);
        MakeStory({static_cast<std::uint16_t>(12 + d)}, d);
        fighter->SetAction(kStoryRaisedFloor);
        Run(40);
        const float base = d == 0 ? 250.0f : 350.0f;
        const int standing = static_cast<int>(fighter->x / 160.0f);
        for (int k = 0; k < Wirrac::kFloorSegments; ++k) {
            const float low = base - 125.0f * static_cast<float>(std::abs(standing - k));
            const float h = fighter->segmentHeights[static_cast<std::size_t>(k)];
            SCOPED_TRACE(k);
            EXPECT_GE(h, std::max(0.0f, low));
            EXPECT_LE(h, std::max(0.0f, low + 149.0f));
        }
    }
    Reset();
    Seed(9);
    MakeStory({15}, 3);
    StartTrace();
    fighter->SetAction(kStoryRotatingVolley);
    RunWhileAction(kStoryRotatingVolley, 400);
    std::vector<std::pair<int, float>> shots;  // frame, heading
    int frame = 0;
    for (const TracedFrame& traced : Trace(0)) {
        for (const TracedObject& o : traced.created) {
            if (o.action == kObjectLobbedShot && o.params[2] == 0.0f) {
                shots.emplace_back(frame, o.params[0]);
            }
        }
        ++frame;
    }
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t i = 0; i + 1 < shots.size(); i += 2) {
        EXPECT_EQ(shots[i].first, shots[i + 1].first);
        EXPECT_FLOAT_EQ(shots[i + 1].second - shots[i].second, 180.0f);
        if (i >= 2) {
            EXPECT_EQ(shots[i].first - shots[i - 2].first, 4);
            EXPECT_FLOAT_EQ(shots[i].second - shots[i - 2].second, 20.0f);
        }
    }
}

}  // namespace wirrac_story_test_local
}  // namespace
