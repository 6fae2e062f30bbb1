// Orvane's story drops: 720 travels under the floor to the opponent and bursts out there,
// with a shower of rocks from difficulty 1; 721 drops from a random height, its drop throwing
// rocks while it waits; patterns 4-7 take them in turn.
#include <set>

#include "fighters/orvane/orvane_fixture.h"
#include "fighters/orvane/orvane_story.h"

namespace {
namespace orvane_story_drops_test_local {

using namespace orvane;

constexpr std::int16_t kRockPart = 12;

class OrvaneStoryDrops : public OrvaneFixture {
  protected:
    struct DropRun {
        int frames = 0;
        int rocks = 0;          // rocks made, by the fighter or its drop
        float xWaiting = 0.0f;  // where it waited under the floor (part 1, frame 1)
        float xOut = 0.0f;      // where it came out of the floor (part 2 began)
        float gravityOut = 0.0f;
        std::set<int> rockFrames;  // the fighter's frame index whenever a rock came
        std::set<float> heights;   // its height in part 1
    };
    DropRun RunDrop(std::int16_t action, std::uint32_t difficulty) {
        frontEnd.difficulty = difficulty;
        opponent->x = 900.0f;
        fighter->x = 300.0f;
        fighter->SetAction(action);
        StartTrace();
        DropRun run;
        std::int16_t part = 0;
        while (fighter->action == action && run.frames < 600) {
            RunFrame();
            ++run.frames;
            if (fighter->part == 1) run.heights.insert(fighter->y);
            if (fighter->part == 1 && fighter->frame == 0) run.xWaiting = fighter->x;
            if (part != 2 && fighter->part == 2) {
                run.xOut = fighter->x;
                run.gravityOut = fighter->gravity;
            }
            part = fighter->part;
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action != kObjectStoryDropGap || o.params.size() < 3 ||
                    o.params[2] != static_cast<float>(kRockPart))
                    continue;
                ++run.rocks;
                run.rockFrames.insert(fighter->frame);
            }
        }
        return run;
    }
};

// 720 reaches the opponent under the floor and comes out just past it (moving on at 6 while
// its drop rises) with the drop's gravity 0.3, then lands into the stance; the rocks come
// from difficulty 1, 13, 18 or 23 of them.
TEST_F(OrvaneStoryDrops, TheDropOnTheOpponentShowersRocksFromDifficultyOne) {
    for (const auto& [d, rocks] :
         {std::pair{0u, 0}, std::pair{1u, 13}, std::pair{2u, 18}, std::pair{3u, 23}}) {
        SCOPED_TRACE(d);
        Reset();
        const DropRun run = RunDrop(kStoryDropOnOpponent, d);
        EXPECT_EQ(fighter->action, kStoryStance);
        EXPECT_NEAR(run.xWaiting, 900.0f, 20.0f) << "under the opponent";
        EXPECT_GT(run.xOut, run.xWaiting);
        EXPECT_LT(run.xOut, run.xWaiting + 100.0f);
        EXPECT_FLOAT_EQ(run.gravityOut, 0.3f);
        EXPECT_EQ(run.rocks, rocks);
        EXPECT_FLOAT_EQ(fighter->rotationZ, 0.0f) << "drawn upright again";
    }
}

// 721 waits at 0, 200 or 400 while its drop throws rocks (only during the fighter's frame 1
// and only from difficulty 1, more the higher), and comes out with gravity 1.
TEST_F(OrvaneStoryDrops, TheDropAtARandomHeightThrowsRocksWhileItWaits) {
    int rocksBefore = 0;
    for (const std::uint32_t d : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(d);
        Reset();
        const DropRun run = RunDrop(kStoryDropAtRandom, d);
        EXPECT_EQ(fighter->action, kStoryStance);
        EXPECT_FLOAT_EQ(run.gravityOut, 1.0f);
        for (const float y : run.heights) {
            EXPECT_TRUE(y == 0.0f || y == 200.0f || y == 400.0f) << y;
        }
        if (d == 0) {
            EXPECT_EQ(run.rocks, 0);
        } else {
            EXPECT_GT(run.rocks, rocksBefore);
            EXPECT_EQ(run.rockFrames, std::set<int>{1});
        }
        rocksBefore = run.rocks;
    }
}

// The drops leave nothing behind them: once the fighter stands again, within a second the
// gaps and drops are gone (the rocks fly on until they land).
TEST_F(OrvaneStoryDrops, NoGapOutlivesTheDrop) {
    for (const std::int16_t action : {kStoryDropOnOpponent, kStoryDropAtRandom}) {
        Reset();
        RunDrop(action, 0);
        ASSERT_EQ(fighter->action, kStoryStance) << action;
        Run(90);
        EXPECT_TRUE(Objects(*fighter, kObjectStoryDropGap).empty()) << action;
    }
}

// Both drops strike as they come out, even at the lowest difficulty (no rocks there): an
// opponent standing where the fighter bursts out of the floor, or under its drop from a
// height, is hurt. Their sequences used to have no attack box at all.
TEST_F(OrvaneStoryDrops, EachDropStrikesAnOpponentWhereItComesOut) {
    for (const std::int16_t action : {kStoryDropOnOpponent, kStoryDropAtRandom}) {
        SCOPED_TRACE(action);
        Reset();
        Seed(3);
        frontEnd.difficulty = 0;
        fighter->x = 300.0f;
        opponent->x = 900.0f;
        fighter->SetAction(action);
        ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 400), 0);
        opponent->x = fighter->x + 20.0f;
        for (int frame = 0; frame < 200 && fighter->action == action; ++frame) {
            RunFrameAndCollide();
        }
        EXPECT_LT(opponent->hp, opponent->maxHp);
    }
}

// Patterns 4-7 open with the declaration, then the two drops in turn.
TEST_F(OrvaneStoryDrops, ThePatternTakesTheDropsInTurn) {
    MakeStory({5}, 1);
    fighter->SetAction(kStoryStance);
    EXPECT_EQ(StoryUntilAction(kStoryDeclaration, 5), 1);
    EXPECT_GT(StoryUntilAction(kStoryDropOnOpponent, 300), 0);
    EXPECT_GT(StoryUntilAction(kStoryDropAtRandom, 600), 0);
    EXPECT_GT(StoryUntilAction(kStoryDropOnOpponent, 600), 0);
}

}  // namespace orvane_story_drops_test_local
}  // namespace
