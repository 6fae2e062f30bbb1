// Luddra as a story opponent: the scenario's events, the staged landings and descent, the
// patterns' cycles and jumps, the story vortices 900 and 901 and the rock wave's launchers
// and masses 910 by difficulty.
#include "fighters/luddra/luddra_story.h"

#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace luddra_story_test_local {

using namespace luddra;

class LuddraStory : public LuddraFixture {
  protected:
    // The vortex `id` above the fighter, with the fighter held in its move's part 1.
    CharacterObject* OpenVortex(std::int16_t id) {
        fighter->SetActionAtPart(
            id == kObjectDrawingVortex ? kStoryDrawingVortex : kStorySprayingVortex, 1);
        const float params[] = {0.0f, 0.0f, 0.0f};
        return fighter->CreateObject(id, fighter->x, fighter->y + 100.0f, 1, kLayerBack, params, 3);
    }
    // Bullets (part 2) made over `frames` frames by the vortex, the fighter kept in part 1.
    int BulletsOver(int frames) {
        StartTrace();
        int bullets = 0;
        for (int frame = 0; frame < frames; ++frame) {
            fighter->partTicks = 1;  // held in part 1
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) bullets += o.part == 2 ? 1 : 0;
        }
        return bullets;
    }
};

// The events that place the fighter: each is done at once and leaves it in its move.
TEST_F(LuddraStory, PlacingEventsStartTheirMoves) {
    const SceneEventCase cases[] = {
        // Event 9 keeps its drift of 6; the fall is the landing's own (up 3 under 0.1).
        {9, kStoryLandingLeft, 0, 100.0f, 2.0f, 1, 6.0f, 3.0f, 0.1f},
        {50, kStoryLandingLeft, 0, 480.0f, 180.0f, 1, 0.0f, 3.0f, 0.1f},
        {101, kStoryLandingRight, 0, 800.0f, 180.0f, 1, 0.0f, 3.0f, 0.1f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        CheckSceneEvent(c);
    }
}

// The waits: busy until the move reaches its waiting part, done once it has or the fighter
// already stands; an unknown kind is done.
TEST_F(LuddraStory, TheWaitsHoldUntilTheirMovesWait) {
    const WaitEventCase cases[] = {
        {51, kStoryLandingLeft, 1, true},
        {51, kStoryLandingLeft, 3, false},
        {51, kStand, 0, false},
        {51, kFall, 0, true},
        {102, kStoryLandingRight, 2, true},
        {102, kStoryLandingRight, 3, false},
        {106, kStoryDescent, 0, true},
        {106, kStoryDescent, 1, false},
        {111, kStoryDrawingVortex, 1, true},
        {111, kStoryStand, 0, false},
        {7, kFall, 0, true},
        {4242, kFall, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
}

// A landing floats down, lands in part 2 with a ring of ten rocks, waits in part 3 until
// event 107 releases it and plays out: 797 into the stand, 798 into the story stance.
TEST_F(LuddraStory, TheLandingsWaitForTheRelease) {
    for (const auto& [kind, ending] : {std::pair{50u, kStand}, std::pair{101u, kStoryStand}}) {
        Reset();
        StartTrace();
        ASSERT_FALSE(fighter->OnScriptEvent(kind));
        const std::int16_t landing = fighter->action;
        ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 600), 0) << kind;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        int rocks = 0;
        for (const TracedObject& o : Trace(0).back().created) {
            rocks += o.action == kObjectRockBurst && o.part == 1 ? 1 : 0;
        }
        EXPECT_EQ(rocks, 10) << kind;
        ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 100), 0) << kind;
        Run(200);
        EXPECT_EQ(fighter->action, landing) << kind;
        EXPECT_EQ(fighter->part, 3) << kind;
        EXPECT_FALSE(fighter->OnScriptEvent(107));
        EXPECT_GT(RunUntilAction(ending, 100), 0) << kind;
    }
}

// The descent lands on its mark 250 ahead of the opponent facing it, rests 120 frames and
// waits for the release.
TEST_F(LuddraStory, TheDescentLandsOnItsMarkBeforeTheOpponent) {
    ASSERT_FALSE(fighter->OnScriptEvent(105));
    EXPECT_EQ(fighter->action, kStoryDescent);
    EXPECT_FLOAT_EQ(fighter->y, 960.0f);
    EXPECT_EQ(fighter->facing, 1);
    const float mark = opponent->x + 250.0f * opponent->facing;
    EXPECT_TRUE(fighter->OnScriptEvent(106));
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 400), 0);
    EXPECT_FLOAT_EQ(fighter->x, mark);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_FALSE(fighter->OnScriptEvent(106));
    EXPECT_EQ(RunUntil([&] { return fighter->part == 2; }, 400), 120);
    Run(100);
    EXPECT_EQ(fighter->part, 2);
    fighter->OnScriptEvent(107);
    EXPECT_GT(RunUntilAction(kStoryStand, 100), 0);
}

// Patterns 0-3: the declaration, then the drawing vortex, a jump, the spraying vortex and a
// jump over and over; declared once, so a hit starts the cycle over without a second one.
TEST_F(LuddraStory, TheVortexPatternCyclesAfterItsDeclaration) {
    MakeStory({0}, 0);
    std::vector<std::int16_t> started;
    for (int frame = 0; frame < 2400 && started.size() < 6; ++frame) {
        const std::int16_t before = fighter->action;
        StoryFrame();
        if (fighter->action != before && fighter->action != kStoryStand &&
            fighter->action != kStand) {
            started.push_back(fighter->action);
        }
    }
    const std::vector<std::int16_t> expected = {kStoryDeclaration, kStoryDrawingVortex,
                                                kStoryJump,        kStorySprayingVortex,
                                                kStoryJump,        kStoryDrawingVortex};
    EXPECT_EQ(started, expected);
    fighter->SetAction(50);
    StoryFrame();
    EXPECT_EQ(StoryUntilAction(kStoryDeclaration, 300), -1);
}

// The jump toward the middle: near a wall always away from it whichever way the fighter
// faces; in the middle within +-5 along the facing.
TEST_F(LuddraStory, TheStoryJumpLeavesTheWalls) {
    struct Case {
        float x;
        float opponentX;
        float least, most;  // world speed
    };
    for (const Case& c : {Case{200.0f, 800.0f, 5.0f, 9.0f}, Case{200.0f, 100.0f, 5.0f, 9.0f},
                          Case{1100.0f, 500.0f, -9.0f, -5.0f}, Case{1100.0f, 1200.0f, -9.0f, -5.0f},
                          Case{640.0f, 900.0f, -5.0f, 5.0f}}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Reset();
            Seed(seed);
            MakeStory({0}, 0);
            fighter->x = c.x;
            opponent->x = c.opponentX;
            fighter->cardDeclared = 1;
            fighter->aiStep() = 2;
            fighter->SetAction(kStoryStand);
            StoryFrame();
            ASSERT_EQ(fighter->action, kStoryJump) << c.x;
            const float world = fighter->storyJumpVelocityX * fighter->facing;
            EXPECT_GE(world, c.least) << c.x << " seed " << seed;
            EXPECT_LE(world, c.most) << c.x << " seed " << seed;
            EXPECT_GE(fighter->storyJumpVelocityY, 8.0f);
            EXPECT_LT(fighter->storyJumpVelocityY, 12.0f);
        }
    }
}

// The vortices hold their move's part 1 for 120 frames at difficulty 0, 240 at 2 and 3.
TEST_F(LuddraStory, TheVorticesHoldLongerByDifficulty) {
    for (const auto& [difficulty, frames] : {std::pair{0u, 120}, {1u, 180}, {2u, 240}, {3u, 240}}) {
        Reset();
        frontEnd.difficulty = difficulty;
        fighter->SetAction(kStoryDrawingVortex);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
        EXPECT_EQ(RunUntil([&] { return fighter->part != 1; }, 400), frames) << difficulty;
    }
}

// Bullets by difficulty once the vortex is full size: 900 one every 20 frames at 0 and every
// 2 at 3; 901 every 12 at 0 and every frame at 3.
TEST_F(LuddraStory, TheVorticesFireByDifficulty) {
    struct Case {
        std::int16_t id;
        std::uint32_t difficulty;
        int bullets;  // over 120 frames
    };
    for (const Case& c :
         {Case{kObjectDrawingVortex, 0, 6}, Case{kObjectDrawingVortex, 3, 60},
          Case{kObjectSprayingVortex, 0, 10}, Case{kObjectSprayingVortex, 3, 120}}) {
        Reset();
        frontEnd.difficulty = c.difficulty;
        CharacterObject* vortex = OpenVortex(c.id);
        for (int frame = 0; frame < 10; ++frame) {
            fighter->partTicks = 1;
            RunFrame();
        }
        ASSERT_FLOAT_EQ(vortex->scaleX, 1.0f);
        const int bullets = BulletsOver(120);
        EXPECT_NEAR(bullets, c.bullets, 1) << c.id << " at " << c.difficulty;
    }
}

// A drawn bullet arrives at the vortex 60 frames after it is made, and stops there.
TEST_F(LuddraStory, TheDrawnBulletsArriveAtTheVortex) {
    frontEnd.difficulty = 3;
    CharacterObject* vortex = OpenVortex(kObjectDrawingVortex);
    CharacterObject* bullet = nullptr;
    for (int frame = 0; frame < 30 && !bullet; ++frame) {
        fighter->partTicks = 1;
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, kObjectDrawingVortex)) {
            if (o->part == 2) bullet = o;
        }
    }
    ASSERT_NE(bullet, nullptr);
    EXPECT_GT(std::abs(bullet->x - vortex->x) + std::abs(bullet->y - vortex->y), 500.0f);
    const int flight = RunUntil([&] { return bullet->part != 2; }, 100);
    EXPECT_NEAR(flight, 60, 1);
    EXPECT_NEAR(bullet->x, vortex->x, 1.0f);
    EXPECT_NEAR(bullet->y, vortex->y, 1.0f);
}

// The vortex draws the opponent in (900) or pushes it away (901); it shrinks away once its
// owner leaves the move.
TEST_F(LuddraStory, TheVorticesMoveTheOpponentAndEndWithTheMove) {
    for (const std::int16_t id : {kObjectDrawingVortex, kObjectSprayingVortex}) {
        Reset();
        CharacterObject* vortex = OpenVortex(id);
        const float start = opponent->x;
        for (int frame = 0; frame < 60; ++frame) {
            fighter->partTicks = 1;
            RunFrame();
        }
        if (id == kObjectDrawingVortex) {
            EXPECT_LT(opponent->x, start - 20.0f);
        } else {
            EXPECT_GT(opponent->x, start + 20.0f);
        }
        fighter->SetAction(kStoryStand);
        EXPECT_LE(RunUntil([&] { return vortex->alive == 0; }, 20), 11) << id;
    }
}

// Patterns 4-7: the declaration, then the rock wave and a jump over and over.
TEST_F(LuddraStory, TheRockWavePatternCyclesAfterItsDeclaration) {
    MakeStory({5}, 1);
    std::vector<std::int16_t> started;
    for (int frame = 0; frame < 2400 && started.size() < 5; ++frame) {
        const std::int16_t before = fighter->action;
        StoryFrame();
        if (fighter->action != before && fighter->action != kStoryStand &&
            fighter->action != kStand && fighter->action != kLanding) {
            started.push_back(fighter->action);
        }
    }
    const std::vector<std::int16_t> expected = {kStoryDeclaration, kStoryRockWave, kStoryJump,
                                                kStoryRockWave, kStoryJump};
    EXPECT_EQ(started, expected);
}

// The wave sends one launcher ahead, from difficulty 2 a second one behind; a launcher
// throws a mass every 20 frames as it rolls and stops at the stage's end or when its owner
// is knocked out.
TEST_F(LuddraStory, TheRockWaveSendsLaunchersByDifficulty) {
    for (const auto& [difficulty, launchers] : {std::pair{0u, 1}, {1u, 1}, {2u, 2}, {3u, 2}}) {
        Reset();
        frontEnd.difficulty = difficulty;
        fighter->SetAction(kStoryRockWave);
        Run(30);
        int made = 0;
        int behind = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectStoryMass)) {
            if (o->part != 9) continue;
            ++made;
            behind += o->facing != fighter->facing ? 1 : 0;
        }
        EXPECT_EQ(made, launchers) << difficulty;
        EXPECT_EQ(behind, launchers - 1) << difficulty;
    }
    for (const bool ownerDown : {false, true}) {
        Reset();
        // The masses fly by the shared generator: seeded, they take the same paths whatever
        // ran before.
        Seed(1);
        const float params[] = {41.0f, 8.0f, 9.0f};
        CharacterObject* launcher =
            fighter->CreateObject(kObjectStoryMass, 600.0f, 0.0f, 1, kLayerFront, params, 3);
        if (ownerDown) fighter->hp = 0;
        StartTrace();
        int masses = 0;
        int frames = 0;
        while (launcher->alive && frames < 200) {
            RunFrame();
            ++frames;
            for (const TracedObject& o : Trace(0).back().created) masses += o.part == 0 ? 1 : 0;
        }
        EXPECT_EQ(launcher->alive, 0);
        if (ownerDown) {
            EXPECT_EQ(frames, 1);
            EXPECT_EQ(masses, 0);
        } else {
            // 600 to 1380 at 8 a frame, a mass every 20 frames.
            EXPECT_NEAR(frames, 98, 1);
            EXPECT_EQ(masses, 5);
        }
    }
}

// A mass bursts on the floor with four rocks from difficulty 1, none at 0; with its owner
// knocked out it breaks up where it is.
TEST_F(LuddraStory, TheStoryMassThrowsRocksFromDifficultyOne) {
    for (const auto& [difficulty, rocks] : {std::pair{0u, 0}, {1u, 4}, {3u, 4}}) {
        Reset();
        frontEnd.difficulty = difficulty;
        const float params[] = {-90.0f, 15.0f, 0.0f};
        CharacterObject* mass =
            fighter->CreateObject(kObjectStoryMass, 600.0f, 0.0f, 1, kLayerFront, params, 3);
        StartTrace();
        int thrown = 0;
        for (int frame = 0; frame < 200 && mass->alive; ++frame) {
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) thrown += o.part == 6 ? 1 : 0;
        }
        EXPECT_EQ(mass->alive, 0) << difficulty;
        EXPECT_EQ(thrown, rocks) << difficulty;
    }
    Reset();
    const float params[] = {-90.0f, 15.0f, 0.0f};
    CharacterObject* mass =
        fighter->CreateObject(kObjectStoryMass, 600.0f, 0.0f, 1, kLayerFront, params, 3);
    Run(5);
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(mass->alive, 0);
}

}  // namespace luddra_story_test_local
}  // namespace
