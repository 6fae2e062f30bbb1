// Vossel's story attacks and their objects: the rings of 710 and its last burst by CPU
// difficulty, the rush 720's passes off the stage and its orbs, the star rings 730 with
// their satellites let go as a wave, the final spell 740's spiralling rings, and the falling
// shot 809 of the entrance.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_attacks_test_local {

using namespace vossel;

class VosselStoryAttacks : public VosselFixture {
  protected:
    // The fighter's objects `id` in part `part`.
    int Count(std::int16_t id, std::int16_t part) {
        int n = 0;
        for (const CharacterObject* o : Objects(*fighter, id)) n += o->part == part ? 1 : 0;
        return n;
    }
    // The story opponent at `difficulty` holding card `card`, far from its opponent.
    void Story(std::uint16_t card, std::uint32_t difficulty) {
        Reset();
        MakeStory({card}, difficulty);
        fighter->storyFlag = 1;
        opponent->x = 1100.0f;
    }
};

// What one story attack makes by CPU difficulty (0-3): each moment is reached when the
// fighter enters `part` (within `limit` frames), `settle` frames later the counts of its
// objects `id` in `objectPart` are read.
struct ObjectCount {
    std::int16_t id;
    std::int16_t objectPart;
    std::array<int, 4> byDifficulty;
    const char* what;
};
struct Moment {
    std::int16_t part;
    int limit;
    int settle;
    std::vector<ObjectCount> counts;
};
struct DifficultyCase {
    const char* name;
    std::uint16_t card;
    std::int16_t action;
    float height;       // the fighter's y as it starts
    bool declaresOnce;  // a spell: declared on its first cast only
    std::vector<Moment> moments;
    std::int16_t then;  // the action it ends in (-1: not played to its end)
    int endLimit;
};

// Rings of 4, 6, 6 and 8 shots each way and a last burst of 0, 10, 30 or 60 orbs; 6, 8, 10
// or 12 star satellites swinging out, let go when the cast begins, and 0, 0, 1 or 3 more
// thrown at the opponent; the final spell's leader with 3, 5, 7 or 9 followers spaced
// evenly about it, and its marker.
TEST_F(VosselStoryAttacks, EachAttackGrowsWithTheDifficulty) {
    const DifficultyCase cases[] = {
        {"rings",
         0,
         kStoryRings,
         0.0f,
         false,
         {{1,
           100,
           0,
           {{kObjectRingShot, 5, {8, 12, 12, 16}, "the first ring, both ways"},
            {kObjectRingShot, 2, {1, 1, 1, 1}, "the glow on the hand"}}},
          {4, 600, 0, {{kObjectRingShot, 4, {0, 10, 30, 60}, "the last burst"}}}},
         kStand,
         200},
        {"star rings",
         8,
         kStoryStarRings,
         200.0f,
         false,
         {{1, 100, 0, {{kObjectStarSatellite, 6, {6, 8, 10, 12}, "swinging out"}}},
          {3,
           400,
           1,
           {{kObjectStarSatellite, 6, {0, 0, 0, 0}, "none left swinging"},
            {kObjectStarSatellite, 0, {6, 8, 10, 12}, "let go"},
            {kObjectStarSatellite, 8, {0, 0, 1, 3}, "thrown"}}}},
         kStoryStarGlide,
         400},
        {"final spell",
         12,
         kStoryFinalSpell,
         0.0f,
         true,
         {{3,
           400,
           1,
           {{kObjectFinalSatellite, 0, {1, 1, 1, 1}, "the leader"},
            {kObjectFinalSatellite, 2, {3, 5, 7, 9}, "its followers"},
            {kObjectFinalSatellite, 5, {1, 1, 1, 1}, "its marker"}}}},
         -1,
         0},
    };
    for (const DifficultyCase& c : cases) {
        for (std::uint32_t d = 0; d < 4; ++d) {
            SCOPED_TRACE(testing::Message() << c.name << " at difficulty " << d);
            Story(c.card, d);
            if (c.height != 0.0f) fighter->y = c.height;
            if (c.declaresOnce) fighter->storyFlag = 0;
            fighter->SetAction(c.action);
            if (c.declaresOnce) {
                EXPECT_EQ(fighter->storyFlag, 1);
                EXPECT_EQ(fighter->hp, fighter->maxHp);
            }
            for (const Moment& m : c.moments) {
                ASSERT_GT(RunUntil([&] { return fighter->part == m.part; }, m.limit), 0);
                Run(m.settle);
                for (const ObjectCount& n : m.counts) {
                    EXPECT_EQ(Count(n.id, n.objectPart), n.byDifficulty[d]) << n.what;
                }
            }
            if (c.declaresOnce) {
                fighter->hp = 100;
                fighter->SetAction(c.action);
                EXPECT_EQ(fighter->hp, 100) << "declared once";
            }
            if (c.then >= 0) {
                RunWhileAction(c.action, c.endLimit);
                EXPECT_EQ(fighter->action, c.then);
            }
        }
    }
}

// The curving shots fade once the fighter is hit; the glow goes with the rings.
TEST_F(VosselStoryAttacks, AHitEndsTheRingsShots) {
    Story(0, 3);
    fighter->SetAction(kStoryRings);
    RunUntil([&] { return fighter->part == 1 && fighter->partTicks > 20; }, 200);
    ASSERT_GT(Count(kObjectRingShot, 5), 0);
    fighter->SetAction(50);
    Run(20);
    EXPECT_EQ(Count(kObjectRingShot, 5), 0);
    EXPECT_EQ(Count(kObjectRingShot, 2), 0);
}

// The rush leaves through the wall ahead untouchable, crosses back as many times as the
// difficulty gives, turning each time, then tumbles back in and starts over.
TEST_F(VosselStoryAttacks, TheRushCrossesTheStageByTheDifficulty) {
    constexpr std::array<int, 4> kPasses = {3, 2, 3, 4};
    for (std::uint32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Story(4, d);
        opponent->x = 200.0f;
        fighter->SetAction(kStoryRush);
        int turns = 0;
        bool untouchableOffStage = true;
        std::int8_t facing = fighter->facing;
        for (int frame = 0; frame < 3000 && !(fighter->part >= 4); ++frame) {
            RunFrame();
            if (fighter->facing != facing) ++turns;
            facing = fighter->facing;
            const bool beyondAhead = (fighter->x > 1320.0f && fighter->facing > 0) ||
                                     (fighter->x < -40.0f && fighter->facing < 0);
            if (beyondAhead && fighter->strikeInvulTimer == 0) untouchableOffStage = false;
        }
        EXPECT_EQ(fighter->part, 4);
        EXPECT_EQ(turns, kPasses[d]);
        EXPECT_TRUE(untouchableOffStage);
        ASSERT_GT(RunUntil([&] { return fighter->part == 0; }, 1000), 0) << "it starts over";
        EXPECT_EQ(fighter->action, kStoryRush);
        EXPECT_GE(fighter->x, 0.0f);
        EXPECT_LE(fighter->x, 1280.0f);
        EXPECT_EQ(fighter->stageBound, 1);
    }
}

// The orbs circle the rushing fighter only while it rushes; the warning line shows before
// each pass back.
TEST_F(VosselStoryAttacks, TheRushsOrbsKeepToTheRush) {
    Story(4, 2);
    fighter->SetAction(kStoryRush);
    ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 400), 0);
    RunFrame();
    EXPECT_EQ(Count(kObjectRushOrb, 0), 2);
    EXPECT_EQ(Count(kObjectRushOrb, 4), 2) << "one of its own and one the body flame makes";
    ASSERT_GT(RunUntil([&] { return Count(kObjectRushOrb, 6) == 1; }, 400), 0);
    EXPECT_EQ(Count(kObjectRushOrb, 7), 1);
    fighter->SetAction(50);
    RunFrame();
    EXPECT_EQ(Count(kObjectRushOrb, 0), 0);
    EXPECT_EQ(Count(kObjectRushOrb, 3), 0);
    EXPECT_EQ(Count(kObjectRushOrb, 4), 0);
}

// A released satellite sinks a unit a frame and bursts at the floor line into its burst,
// flash and eight fragments; in the ring's back it cannot hit.
TEST_F(VosselStoryAttacks, AReleasedSatelliteBurstsAtTheFloorLine) {
    Story(8, 3);
    fighter->y = 30.0f;
    fighter->SetAction(kStoryStarRings);
    ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 400), 0);
    int backHits = 0;
    RunUntil(
        [&] {
            for (CharacterObject* o : Objects(*fighter, kObjectStarSatellite)) {
                const bool back = o->part == 0 && std::abs(SinDeg(o->Param(0))) >= 0.25f;
                if (back && o->hitsLeft > 0) ++backHits;
            }
            return Count(kObjectStarSatellite, 5) > 0;
        },
        400);
    EXPECT_EQ(backHits, 0);
    EXPECT_GE(Count(kObjectStarSatellite, 5), 8);
    EXPECT_GE(Count(kObjectStarSatellite, 4), 1);
}

// It drifts to the middle high up; the leader arms once full grown and the followers burst
// with it at the edge of their reach or when the fighter is hit.
TEST_F(VosselStoryAttacks, TheFinalRingsArmAndBurst) {
    Story(12, 1);
    fighter->SetAction(kStoryFinalSpell);
    ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 400), 0);
    EXPECT_NEAR(fighter->x, 640.0f, 40.0f);
    EXPECT_NEAR(fighter->y, 240.0f, 40.0f);
    ASSERT_GT(RunUntil([&] { return Count(kObjectFinalSatellite, 1) == 1; }, 100), 0);
    for (const CharacterObject* o : Objects(*fighter, kObjectFinalSatellite)) {
        if (o->part == 1) {
            EXPECT_EQ(o->hitsLeft, 1);
        }
    }
    fighter->SetAction(50);
    RunFrame();
    EXPECT_GE(Count(kObjectFinalSatellite, 4), 12) << "the leader's sparks";
    Run(200);
    EXPECT_EQ(Count(kObjectFinalSatellite, 1) + Count(kObjectFinalSatellite, 2), 0);
}

// The entrance's falling shot flies as a spread shot and ends where it reaches the floor.
TEST_F(VosselStoryAttacks, TheFallingShotEndsAtTheFloor) {
    const float params[3] = {-60.0f, 10.0f, 0.0f};
    fighter->CreateObject(kObjectFallingShot, 600.0f, 300.0f, 1, kLayerFront, params, 3);
    ASSERT_EQ(Objects(*fighter, kObjectFallingShot).size(), 1u);
    EXPECT_GT(RunUntil([&] { return Objects(*fighter, kObjectFallingShot).empty(); }, 100), 0);
}

// Each story attack played on and on at the highest difficulty keeps a steady number of
// objects: what it makes ends by itself, so the second minute holds no more than the first
// (beside a margin for where the attack stands when the minute ends).
TEST_F(VosselStoryAttacks, NoStoryAttackPilesUpObjects) {
    for (const std::uint16_t card : {0, 4, 8, 12}) {
        SCOPED_TRACE(card);
        // The attacks draw from the shared generator: seeded here, the counts are this
        // attack's own and not what the test before left in the generator.
        Seed(1);
        Story(card, 3);
        fighter->storyFlag = 0;
        opponent->x = 640.0f;
        std::size_t most[2] = {0, 0};
        for (int frame = 0; frame < 7200; ++frame) {
            StoryFrame();
            opponent->hp = opponent->maxHp;
            std::size_t live = 0;
            for (const CharacterObject* o : fighter->objects->GetObjectList()) {
                live += o->alive ? 1 : 0;
            }
            std::size_t& half = most[frame < 3600 ? 0 : 1];
            half = std::max(half, live);
        }
        EXPECT_LE(most[1], most[0] + 64) << "first minute " << most[0];
    }
}

}  // namespace vossel_story_attacks_test_local
}  // namespace
