// Kestal's story opponent: its scenario events as a table (each kind's answer and placement)
// and the story program's first decisions for a few hands.
#include "fighters/kestal/kestal_story.h"

#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_ids.h"
#include "support/story_event_bench.h"

namespace {
namespace kestal_story_test_local {

using namespace kestal;

class KestalStory : public StoryEventBench<KestalFixture> {};

TEST_F(KestalStory, PlacingEventsPutTheFighterInItsEntrance) {
    const SceneEventCase cases[] = {
        {9, kStoryDrop, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        // The run-in from the right: its entry's speed and fall.
        {101, kStoryEnterRight, 0, 1218.0f, 160.0f, 1, 17.5f, 0.0f, 1.2f},
        // The common jump's entry then sets its own motion (it launches in its part 1).
        {104, kStoryJumpIn, 0, 100.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        // 250 before the opponent (at 800 facing left), turned to face it, high above.
        {105, kStoryDrop, 0, 550.0f, 960.0f, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
    Reset();
    EXPECT_FALSE(fighter->OnScriptEvent(50));
    EXPECT_EQ(fighter->action, kStoryEnterLeft);
    EXPECT_FLOAT_EQ(fighter->x, 1218.0f);
    EXPECT_FLOAT_EQ(fighter->y, 160.0f);
}

TEST_F(KestalStory, WaitsHoldUntilTheStoryStandAndUnknownKindsAreDone) {
    const WaitEventCase cases[] = {
        {102, 0, 0, true},
        {102, kStoryStand, 0, false},
        {106, kStoryTurret, 1, true},
        {111, kStoryStand, 0, false},
        {121, kStoryRunner, 0, true},
    };
    for (const WaitEventCase& c : cases) {
        Reset();
        CheckWaitEvent(c);
    }
    Reset();
    EXPECT_FALSE(fighter->OnScriptEvent(77)) << "an unknown kind is done";
    CheckWeatherEvents();
}

// The scene's camera events lock the camera low at once (x 640, y 0, zoom 1) and answer
// done on their first call; 1 also places the fighter at x 100.
TEST_F(KestalStory, TheCameraEventsLockTheCameraLowAtOnce) {
    for (const std::uint32_t kind : {1u, 2u, 11u}) {
        SCOPED_TRACE(kind);
        Reset();
        GetBattleCamera().SetLockY(1, 640.0f);
        EXPECT_FALSE(fighter->OnScriptEvent(kind));
        const BattleCamera& camera = GetBattleCamera();
        EXPECT_EQ(camera.lockX, 1);
        EXPECT_FLOAT_EQ(camera.lockXValue, 640.0f);
        EXPECT_EQ(camera.lockY, 1);
        EXPECT_FLOAT_EQ(camera.lockYValue, 0.0f);
        EXPECT_EQ(camera.lockZoom, 1);
        EXPECT_FLOAT_EQ(camera.lockZoomValue, 1.0f);
        EXPECT_FLOAT_EQ(fighter->x, kind == 1 ? 100.0f : 480.0f);
    }
}

TEST_F(KestalStory, AnIdleOpponentDeclaresItsPatternFirstAndCpuCardsHandItOver) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t want;
    };
    const Case cases[] = {{0, kStoryDeclaration}, {5, kStoryDeclaration}, {20, kStoryStand}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({c.pattern}, 1);
        fighter->SetAction(kStoryStand);
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, c.want) << c.pattern;
    }
    Reset();
    MakeStory({250}, 1);
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->action, 0) << "the CPU cards leave the story stand";
}

// Each pattern group opens with its declaration and then starts its own action: the hop
// before the blade lines and the runner, the dash at once, the turret at once.
TEST_F(KestalStory, EachPatternGroupOpensAndStartsItsAction) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t first;
        std::int16_t second;  // -1: none
    };
    const Case cases[] = {
        {0, kStoryHop, kStoryBladeLines},
        {5, kStoryStarBombs, -1},
        {9, kStoryHop, -1},
        {13, kStoryTurret, -1},
    };
    for (const Case& c : cases) {
        Reset();
        Seed(3);
        MakeStory({c.pattern}, c.pattern % 4);
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(StoryUntilAction(kStoryDeclaration, 2), 1);
        EXPECT_GT(StoryUntilAction(c.first, 200), 0);
        if (c.second >= 0) {
            EXPECT_GT(StoryUntilAction(c.second, 300), 0);
        }
    }
    // The runner pattern's attack after its hop is the runner or the held blade.
    Reset();
    Seed(3);
    MakeStory({9}, 1);
    ASSERT_GT(StoryUntilAction(kStoryHop, 200), 0);
    bool attacked = false;
    for (int frame = 0; frame < 300 && !attacked; ++frame) {
        StoryFrame();
        attacked = fighter->action == kStoryRunner || fighter->action == kStoryHeldBlade;
    }
    EXPECT_TRUE(attacked);
}

// The turret pattern holds the fighter at the centre long enough for the companion's rings
// and its sweeping cut (the warning line first) at every difficulty, and once the turret has
// ended and the fighter is idle again it starts the turret over.
TEST_F(KestalStory, TheTurretFiresRingsAndACutAtEveryDifficultyAndComesBack) {
    constexpr std::int16_t kTurretObject = 930;
    constexpr std::int16_t kWarningLine = 0;
    constexpr std::int16_t kRingBullet = 3;
    for (std::uint32_t difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        Reset();
        Seed(7);
        MakeStory({13}, difficulty);
        ASSERT_GT(StoryUntilAction(kStoryTurret, 200), 0);
        StartTrace();
        int frames = 0;
        while (fighter->action == kStoryTurret && frames < 2000) {
            StoryFrame();
            ++frames;
        }
        ASSERT_NE(fighter->action, kStoryTurret);
        int rings = 0;
        int cuts = 0;
        for (const TracedFrame& traced : Trace(0)) {
            for (const TracedObject& made : traced.created) {
                if (made.action != kTurretObject) continue;
                rings += made.part == kRingBullet ? 1 : 0;
                cuts += made.part == kWarningLine ? 1 : 0;
            }
        }
        EXPECT_GE(rings, 8) << "at least one full ring";
        EXPECT_GE(cuts, 1);
        EXPECT_GT(StoryUntilAction(kStoryTurret, 600), 0) << "the pattern starts over";
    }
}

// A hit sends the program back to step 0, but the card is declared (health restored, time
// limit restarted) only the first time: the next idle frame goes on with the pattern.
TEST_F(KestalStory, TheCardIsDeclaredOnceThoughEveryHitReopensThePattern) {
    MakeStory({5}, 2);
    ASSERT_GT(StoryUntilAction(kStoryStarBombs, 200), 0);
    EXPECT_EQ(fighter->cardDeclared, 1);
    fighter->hp = 1500;
    fighter->SetAction(50);
    ASSERT_GT(StoryUntilAction(kStoryStarBombs, 300), 0);
    EXPECT_EQ(fighter->hp, 1500) << "no second full health";
}

// The dash's two variants: the mine layer (part 1) sends one layer at its part time 30; the
// bombs (part 2) drop 20 star bombs, one every 10 frames from part time 60, before the turn
// back at 270. Both end in the story stand.
TEST_F(KestalStory, TheDashLaysAMineLayerOrDropsTwentyStarBombs) {
    bool seen[2] = {false, false};
    for (std::uint32_t seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
        Reset();
        Seed(seed);
        fighter->SetAction(kStoryStarBombs);
        StartTrace();
        bool bombs = false;
        std::vector<int> madeOn;
        std::size_t layers = 0;
        for (int frame = 0; frame < 600 && fighter->action == kStoryStarBombs; ++frame) {
            RunFrame();
            const TracedFrame& traced = Trace(0).back();
            bombs = bombs || (traced.action == kStoryStarBombs && traced.part == 2);
            for (const TracedObject& o : traced.created) {
                if (!o.byAction || o.action != kObjectStarBomb) continue;
                if (o.params[2] == 8.0f) madeOn.push_back(frame);
                if (o.params[2] == 6.0f) ++layers;
            }
        }
        SCOPED_TRACE(seed);
        EXPECT_EQ(fighter->action, kStoryStand);
        seen[bombs ? 1 : 0] = true;
        if (!bombs) {
            EXPECT_EQ(layers, 1u);
            EXPECT_TRUE(madeOn.empty());
            continue;
        }
        EXPECT_EQ(layers, 0u);
        ASSERT_EQ(madeOn.size(), 20u);
        for (std::size_t i = 1; i < madeOn.size(); ++i) EXPECT_EQ(madeOn[i] - madeOn[i - 1], 10);
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both variants";
}

}  // namespace kestal_story_test_local
}  // namespace
