// Grubbar's burrow 720: the sinking through the floor (invulnerable, hidden below the floor
// line, no shadow), each of its three variants below the floor by difficulty, that only a hit
// ends it, and the clods 910 that burst once the boss is hit.
#include "battle/floor_table.h"
#include "fighters/grubbar/grubbar_fixture.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_burrow_test_local {

using namespace grubbar;

constexpr std::int16_t kUndergroundPart = 4;

class GrubbarBurrow : public GrubbarFixture {
  protected:
    // The boss sunk below the floor at `difficulty`, waiting in part 4.
    void Sink(std::uint32_t difficulty) {
        Reset();
        MakeStory({4}, difficulty);
        fighter->SetAction(kStoryBurrow);
        ASSERT_GT(RunUntil([&] { return fighter->part == kUndergroundPart; }, 300), 0);
    }
    // The next wait ends at once in `variant`.
    void Choose(std::int16_t variant) {
        StoryCounter(*fighter, 1) = 1;
        StoryCounter(*fighter, 3) = variant;
    }
    std::size_t Clods() {
        std::size_t clods = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectBurst)) {
            if (o->Param(2) == static_cast<float>(kBurstClod)) ++clods;
        }
        return clods;
    }
};

TEST_F(GrubbarBurrow, ItSinksThroughTheFloorInvulnerableAndHidden) {
    Reset();
    MakeStory({4}, 0);
    fighter->SetAction(kStoryBurrow);
    RunUntil([&] { return fighter->y < FloorHeightAt(fighter->x); }, 300);
    RunFrame();
    EXPECT_GE(fighter->strikeInvulTimer, 170);
    EXPECT_GE(fighter->projectileInvulTimer, 170);
    EXPECT_NE(fighter->mask, nullptr) << "cut off at the floor line";
    EXPECT_FALSE(fighter->castsShadow);
    RunUntil([&] { return fighter->part == kUndergroundPart; }, 300);
    EXPECT_LE(fighter->y, FloorHeightAt(fighter->x) - 320.0f);
    EXPECT_EQ(StoryCounter(*fighter, 1), 60) << "the first wait, table A";
}

// The eruption throws its bursts of clods at the floor over the boss, then the boss waits
// again by table C; the leaps come out of the hole and end at floor height without the mask;
// the run charges the opponent armed and ends at floor height at 6. Back on the floor the boss
// keeps inside the walls.
TEST_F(GrubbarBurrow, EachVariantRunsItsCourseAndWaitsAgain) {
    struct Case {
        std::int16_t variant;
        std::uint32_t difficulty;
        std::size_t mostClods;
        std::int16_t waitAfter;
        bool backAtTheFloor;
    };
    const Case cases[] = {
        {0, 0, 6, 45, false}, {0, 3, 30, 20, false}, {1, 1, 20, 60, true},
        {1, 3, 40, 40, true}, {2, 0, 0, 60, true},   {2, 3, 0, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " at " << c.difficulty);
        Sink(c.difficulty);
        Choose(c.variant);
        RunFrame();
        ASSERT_NE(fighter->part, kUndergroundPart);
        std::size_t clods = 0;
        bool rose = false;
        bool armed = false;
        const int frames = RunUntil(
            [&] {
                clods = std::max(clods, Clods());
                rose = rose || fighter->y > FloorHeightAt(fighter->x);
                armed = armed || fighter->hitsLeft > 0;
                return fighter->part == kUndergroundPart;
            },
            1500);
        ASSERT_GT(frames, 0) << "back to the wait";
        EXPECT_EQ(fighter->action, kStoryBurrow);
        if (c.mostClods > 0) {
            EXPECT_GT(clods, 0u);
        }
        EXPECT_LE(clods, c.mostClods);
        EXPECT_EQ(StoryCounter(*fighter, 1), c.waitAfter);
        if (c.backAtTheFloor) {
            EXPECT_FLOAT_EQ(fighter->y, FloorHeightAt(fighter->x));
            EXPECT_EQ(fighter->stageBound, 1) << "inside the walls on the floor";
        }
        if (c.variant == 1) {
            EXPECT_TRUE(rose) << "out of the hole";
            EXPECT_EQ(fighter->mask, nullptr) << "the hole's mask released";
        }
        if (c.variant == 2) {
            EXPECT_TRUE(armed);
            EXPECT_FLOAT_EQ(fighter->vx, 6.0f);
        }
    }
}

// Nothing ends the burrow but a hit, which puts the boss back in bounds with its shadow.
TEST_F(GrubbarBurrow, OnlyAHitEndsIt) {
    Sink(3);
    opponent->x = 1200.0f;
    for (int i = 0; i < 3000; ++i) {
        RunFrame();
        ASSERT_EQ(fighter->action, kStoryBurrow) << "frame " << i;
    }
    fighter->SetAction(50);
    RunFrame();
    EXPECT_EQ(fighter->stageBound, 1);
    EXPECT_EQ(fighter->snapToFloor, 1);
    EXPECT_TRUE(fighter->castsShadow);
    EXPECT_EQ(fighter->mask, nullptr);
}

TEST_F(GrubbarBurrow, AClodBurstsIntoGritOnceTheBossIsHit) {
    const float params[3] = {-90.0f, 10.0f, static_cast<float>(kBurstClod)};
    fighter->CreateObject(kObjectBurst, 600.0f, 200.0f, 1, 1, params, 3);
    Run(3);
    ASSERT_EQ(Clods(), 1u) << "still flying";
    fighter->SetAction(50);
    RunFrame();
    EXPECT_EQ(Clods(), 0u);
    EXPECT_FALSE(Objects(*fighter, kObjectBurst).empty()) << "its grit";
}

}  // namespace grubbar_story_burrow_test_local
}  // namespace
