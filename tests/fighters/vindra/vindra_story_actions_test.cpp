// Vindra's story actions: what each throws by difficulty and when, where the jumps and the
// vanish take her, and how each ends.
#include <algorithm>
#include <cmath>

#include "battle/floor_table.h"
#include "vindra_story_fixture.h"

namespace {
namespace vindra_story_actions_test_local {

using namespace vindra;

class VindraStoryActions : public VindraStoryFixture {
  protected:
    // The action from its start, traced, until it ends (at most `limit` frames); the frames run.
    int Play(std::int16_t id, int difficulty, int limit = 600) {
        frontEnd.difficulty = static_cast<std::uint32_t>(difficulty);
        fighter->SetAction(id);
        StartTrace();
        return RunWhileAction(id, limit);
    }
    // The objects `id` her actions made that started in part `part`.
    std::vector<TracedObject> Made(std::int16_t id, float part) const {
        std::vector<TracedObject> made = MadeByActions(id);
        made.erase(std::remove_if(made.begin(), made.end(),
                                  [part](const TracedObject& o) {
                                      return o.params.size() < 3 || o.params[2] != part;
                                  }),
                   made.end());
        return made;
    }
};

// 710 and 711 throw the difficulty's ring of knives 900 around a point 150 above her: 15, 20
// or 30 knives, and at difficulty 3 a second, slower ring of ten.
TEST_F(VindraStoryActions, TheRingsHaveTheirDifficultysKnives) {
    struct Case {
        int difficulty;
        std::size_t fast;
        float step;
        float speed;
        std::size_t slow;  // at speed 6, 12 degrees apart
    };
    const Case cases[] = {{0, 15, 24.0f, 6.0f, 0},
                          {1, 20, 18.0f, 8.0f, 0},
                          {2, 30, 12.0f, 8.0f, 0},
                          {3, 30, 12.0f, 8.0f, 10}};
    for (const std::int16_t ring : {kStoryRing, kStoryJumpingRing}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << ring << " at difficulty " << c.difficulty);
            Reset();
            fighter->storyJumpVelocityY = 12.0f;
            fighter->storyJumpGravity = 0.5f;
            Play(ring, c.difficulty);
            const std::vector<TracedObject> knives = Made(kObjectStoryRingKnife, 0.0f);
            ASSERT_EQ(knives.size(), c.fast + c.slow);
            for (std::size_t k = 0; k < knives.size(); ++k) {
                const bool fast = k < c.fast;
                const float angle =
                    (fast ? c.step : 12.0f) * static_cast<float>(fast ? k : k - c.fast);
                EXPECT_FLOAT_EQ(knives[k].params[0], angle) << k;
                EXPECT_FLOAT_EQ(knives[k].params[1], fast ? c.speed : 6.0f) << k;
            }
            // All on the circle of 100 round one centre, which lies 150 above her feet.
            const float facing = static_cast<float>(knives.front().facing);
            const float cx = knives.front().x - 100.0f * facing;
            const float cy = knives.front().y;
            for (const TracedObject& knife : knives) {
                const float a = knife.params[0] * 3.14159265f / 180.0f;
                EXPECT_NEAR(knife.x, cx + facing * 100.0f * std::cos(a), 0.05f);
                EXPECT_NEAR(knife.y, cy - 100.0f * std::sin(a), 0.05f);
            }
            if (ring == kStoryRing) {
                EXPECT_FLOAT_EQ(cy, fighter->y + 150.0f);
            }
        }
    }
}

// 711 leaps with the story jump's motion, hangs at the top (her fall stopped) through the
// ring and part 4, then falls and lands in the story landing 709.
TEST_F(VindraStoryActions, TheJumpingRingHangsAtItsTopThenLands) {
    fighter->storyJumpVelocityX = 2.0f;
    fighter->storyJumpVelocityY = 12.0f;
    fighter->storyJumpGravity = 0.5f;
    Play(kStoryJumpingRing, 1);
    EXPECT_EQ(fighter->action, kStoryLanding);
    EXPECT_FLOAT_EQ(fighter->y, FloorHeightAt(fighter->x));
    float highest = 0.0f;
    int hanging = 0;
    const auto& trace = Trace(0);
    for (std::size_t i = 1; i < trace.size(); ++i) {
        highest = std::max(highest, trace[i].y);
        if (trace[i].y > 0.0f && trace[i].y == trace[i - 1].y) ++hanging;
    }
    EXPECT_GT(highest, 100.0f);
    EXPECT_GT(hanging, 90);  // part 4 alone holds her for 91 frames
}

// 720: as part 3 starts, three bursts (parts 4-6) and the difficulty's ring of holding rings
// 901 (4, 5, 6 or 8, evenly spaced), 130 above her; it ends in the story stand.
TEST_F(VindraStoryActions, TheBurstThrowsItsDifficultysRings) {
    const std::size_t rings[] = {4, 5, 6, 8};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        Seed(5);
        Play(kStoryBurst, d);
        EXPECT_EQ(fighter->action, kStoryStand);
        for (float part : {4.0f, 5.0f, 6.0f})
            EXPECT_EQ(Made(kObjectStoryHoldingRing, part).size(), 1u);
        const std::vector<TracedObject> thrown = Made(kObjectStoryHoldingRing, 0.0f);
        ASSERT_EQ(thrown.size(), rings[d]);
        const float step = 360.0f / static_cast<float>(rings[d]);
        for (std::size_t k = 1; k < thrown.size(); ++k) {
            EXPECT_FLOAT_EQ(thrown[k].params[0] - thrown[0].params[0],
                            step * static_cast<float>(k));
            EXPECT_EQ(thrown[k].facing, 1);
            EXPECT_EQ(thrown[k].layer, -1);
            EXPECT_FLOAT_EQ(thrown[k].y, fighter->y + 130.0f);
        }
    }
}

// 721: from 3:7, a fan of three knives (parts 7) every fourth tick, each fan one slower, up to
// 4, 6, 8 or 10 fans by difficulty.
TEST_F(VindraStoryActions, TheJumpingFansThrowTheirDifficultysFans) {
    const int fans[] = {4, 6, 8, 10};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        fighter->storyJumpVelocityY = 12.0f;
        fighter->storyJumpGravity = 0.5f;
        Play(kStoryJumpingFans, d);
        const std::vector<TracedObject> knives = Made(kObjectStoryHoldingRing, 7.0f);
        ASSERT_EQ(knives.size(), static_cast<std::size_t>(3 * fans[d]));
        for (std::size_t k = 0; k < knives.size(); ++k) {
            EXPECT_FLOAT_EQ(knives[k].params[1], 15.0f - static_cast<float>(k / 3)) << k;
        }
        // Within a fan the knives are 15 degrees apart.
        EXPECT_FLOAT_EQ(knives[1].params[0] - knives[0].params[0], 15.0f);
        EXPECT_FLOAT_EQ(knives[2].params[0] - knives[1].params[0], 15.0f);
    }
}

// 722 leaps in one frame 250 to 700 toward the half of the stage she is not on, whichever
// way she faces, and lands there.
TEST_F(VindraStoryActions, TheVanishCrossesToTheOtherHalfInOneFrame) {
    struct Case {
        float x;
        std::int8_t facing;
    };
    const Case cases[] = {{400.0f, 1}, {400.0f, -1}, {900.0f, 1}, {900.0f, -1}, {640.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " facing " << int{c.facing});
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            Reset();
            Seed(seed);
            fighter->x = c.x;
            fighter->facing = c.facing;
            Play(kStoryVanish, 2);
            EXPECT_EQ(fighter->action, kStoryStand);
            EXPECT_FLOAT_EQ(fighter->y, FloorHeightAt(fighter->x));
            const bool wasLeft = c.x <= 640.0f;
            EXPECT_EQ(fighter->x > 640.0f, wasLeft);
            int moves = 0;
            float before = c.x;
            for (const TracedFrame& frame : Trace(0)) {
                if (frame.x != before) ++moves;
                before = frame.x;
            }
            EXPECT_EQ(moves, 1);
        }
    }
}

// 730: time stops for 60 frames at part 1's 40th tick (the opponent grey, the overlay up);
// as part 3 starts the two walls of knives 920, 11 or 15 of them, kind 1 below difficulty 3.
TEST_F(VindraStoryActions, TheKnifeWallsStopTimeAndRaiseTheirWalls) {
    const std::size_t walls[] = {11, 11, 15, 15};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        frontEnd.difficulty = static_cast<std::uint32_t>(d);
        fighter->SetAction(kStoryKnifeWalls);
        ASSERT_GT(RunUntil([this] { return fighter->vindraTimeStopTimer > 0; }, 100), 0);
        EXPECT_EQ(fighter->part, 1);
        EXPECT_GE(fighter->vindraTimeStopTimer, kStoryStopFrames - 1);
        EXPECT_EQ(opponent->colorMode, 1u);
        EXPECT_EQ(Objects(*fighter, kObjectStopOverlay).size(), 1u);
        StartTrace();
        RunWhileAction(kStoryKnifeWalls, 600);
        EXPECT_EQ(fighter->action, kStoryStand);
        const float kind = d == 3 ? 0.0f : 1.0f;
        EXPECT_EQ(Made(kObjectWallKnife, kind).size(), walls[d]);
    }
}

// 740: time stops after 70 ticks of part 1 (60 at difficulty 3); through part 3 a knife 930
// every other tick closes a circle of 20 round the opponent, 40 with the wider one at
// difficulties 2 and 3, all of the difficulty's kind.
TEST_F(VindraStoryActions, TheKnifeCircleClosesRoundTheOpponent) {
    const std::size_t knives[] = {20, 20, 40, 40};
    const float kinds[] = {2.0f, 1.0f, 1.0f, 0.0f};
    int stopsAt[4] = {};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        frontEnd.difficulty = static_cast<std::uint32_t>(d);
        fighter->SetAction(kStoryKnifeCircle);
        stopsAt[d] = RunUntil([this] { return fighter->vindraTimeStopTimer > 0; }, 200);
        EXPECT_EQ(fighter->part, 2);
        EXPECT_EQ(opponent->colorMode, 1u);
        StartTrace();
        RunWhileAction(kStoryKnifeCircle, 600);
        EXPECT_EQ(fighter->action, kStoryStand);
        const std::vector<TracedObject> circle = Made(kObjectCircleKnife, kinds[d]);
        ASSERT_EQ(circle.size(), knives[d]);
        for (const TracedObject& knife : circle) {
            const float dx = knife.x - opponent->x;
            const float dy = knife.y - (opponent->y + 100.0f);
            const float radius = std::sqrt(dx * dx + dy * dy);
            EXPECT_TRUE(std::fabs(radius - 350.0f) < 0.5f || std::fabs(radius - 400.0f) < 0.5f)
                << radius;
        }
    }
    EXPECT_EQ(stopsAt[0], stopsAt[1]);
    EXPECT_EQ(stopsAt[0], stopsAt[2]);
    EXPECT_EQ(stopsAt[0] - stopsAt[3], 10);
}

// 708 from standing hops back off the floor, trailing, and slides to a stop in the story
// stand (read literally its first frame would land it at once, and it would never hop).
TEST_F(VindraStoryActions, TheHopBackLeavesTheFloorAndEndsStanding) {
    const float start = fighter->x;
    Play(kStoryHopBack, 0);
    EXPECT_EQ(fighter->action, kStoryStand);
    float highest = 0.0f;
    for (const TracedFrame& frame : Trace(0)) highest = std::max(highest, frame.y);
    EXPECT_GT(highest, 10.0f);
    EXPECT_LT(fighter->x, start - 50.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.0f);
}

// 797 lands on the line x 480 and stands (0); 798 shows the passing jump's two effects on
// frame 1 and ends in the story stand after holding 60 ticks.
TEST_F(VindraStoryActions, TheSlideInLandsOnItsLineAndTheVanishOffEnds) {
    EXPECT_FALSE(fighter->OnScriptEvent(50));
    StartTrace();
    RunWhileAction(kStorySlideIn, 300);
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
    EXPECT_FLOAT_EQ(fighter->y, FloorHeightAt(480.0f));

    Reset();
    const int frames = Play(kStoryVanishOff, 0);
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_GT(frames, 60);
    EXPECT_EQ(MadeByActions(kObjectPassingEffect).size(), 2u);
}

}  // namespace vindra_story_actions_test_local
}  // namespace
