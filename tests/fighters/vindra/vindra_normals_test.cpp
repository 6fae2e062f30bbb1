// Vindra's normal attacks: the volleys' counts, aims and cost, the held forms, the fans and
// spreads, the lunges and leaps, the orbit launch requests, and a hit that makes the
// opponent reel.
#include "vindra_fixture.h"

namespace {
namespace vindra_normals_test_local {

using namespace vindra;

constexpr std::int16_t kBladeTrail = 3;  // the part of a blade's trail
// Fan blades number their parts differently from the other blades: their trail is part 2, not 3.
// Throw therefore has to look at the object's action before its part.
constexpr std::int16_t kFanTrail = 2;

class VindraNormals : public VindraFixture {
  protected:
    // Starts `action` (in the air when `air`) with `button` held or not, runs `frames` and
    // returns what the fighter created, trails left out.
    std::vector<TracedObject> Throw(std::int16_t action, bool air, int button, bool held,
                                    int frames) {
        // The height is set before the action starts, so an air attack begins in the air. The
        // trace starts last and holds only what this run creates, which lets the callers loop over
        // cases on one fixture.
        Reset();
        if (air) fighter->y = 300.0f;
        fighter->SetAction(action);
        // Set once and left alone, so a held case keeps its button down for the whole run and a
        // tapped one has it up from the start.
        fighter->heldCounts[button] = held ? 10 : 0;
        StartTrace();
        Run(frames);
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // Trails are objects of the same action as the blades they follow. Left in, they
                // would inflate the counts and could take the place of the first blade whose angle
                // is checked.
                const bool trail = (object.action == kObjectFanBlade && object.part == kFanTrail) ||
                                   (object.action != kObjectFanBlade && object.part == kBladeTrail);
                if (!trail) made.push_back(object);
            }
        }
        return made;
    }
    static int Count(const std::vector<TracedObject>& made, std::int16_t id) {
        int n = 0;
        for (const TracedObject& object : made) n += object.action == id ? 1 : 0;
        return n;
    }
};

// The blade counts are volleys times three: 5 * 3 = 15 and 7 * 3 = 21. Holding B adds two volleys
// to 400 and 404, while the held 402 and 405 stay at 15.
TEST_F(VindraNormals, VolleysThrowFiveOrSevenVolleysOfThreeBlades) {
    struct Case {
        std::int16_t action;
        bool air;
        bool held;
        int blades;
    };
    const Case cases[] = {
        {400, false, false, 15}, {400, false, true, 21}, {401, false, true, 21},
        {402, false, true, 15},  {404, true, false, 15}, {404, true, true, 21},
        {405, true, true, 15},   {406, true, true, 21},
    };
    for (const Case& c : cases) {
        const auto made = Throw(c.action, c.air, kButtonB, c.held, 80);
        EXPECT_EQ(Count(made, kObjectBlade), c.blades)
            << c.action << (c.held ? " held" : " tapped");
    }
}

// Runs in two stretches around the fire frame: 11 frames in which nothing may be paid, then 20
// traced frames in which the cost and the five volleys must both appear.
TEST_F(VindraNormals, AVolleyPaysAtItsFireFrameAndTurnsTwoDegreesAVolley) {
    Reset();
    fighter->SetAction(400);
    fighter->heldCounts[kButtonB] = 0;
    const std::int16_t spirit = fighter->spirit;
    // The fire frame is frame 6 of part 0: after 6 frames of 2 ticks.
    Run(11);
    EXPECT_EQ(fighter->spirit, spirit);
    StartTrace();
    Run(20);
    // One payment of 200 covers the whole attack. Paying for each volley would take 1000.
    EXPECT_EQ(fighter->spirit, spirit - 200);
    std::vector<float> firstAngles;
    for (const TracedFrame& frame : Trace(0)) {
        for (const TracedObject& object : frame.created) {
            // Part 0 leaves the trail copies out. The list then holds three blades a volley in the
            // order they were made, so every third entry opens a volley.
            if (object.action == kObjectBlade && object.part == 0) {
                firstAngles.push_back(object.params[0]);
            }
        }
    }
    // The opponent stands level ahead: the aim is 0; each volley's first blade is 2 degrees
    // lower than the one before, starting at -9.
    ASSERT_EQ(firstAngles.size(), 15u);
    // The opening blades sit at indices 0, 3, 6, 9 and 12, with angles -9, -7, -5, -3 and -1. The
    // size check above keeps the last index inside the list.
    for (int volley = 0; volley < 5; ++volley) {
        EXPECT_NEAR(firstAngles[static_cast<std::size_t>(volley) * 3], -9.0f + 2.0f * volley,
                    0.01f);
    }
}

// Holding C widens the spreads from 5 blades to 7. For 411 and 415 that also moves the first angle
// from 2 to 3, while 416 opens at 60 either way.
TEST_F(VindraNormals, FansAndSpreadsThrowTheirBlades) {
    struct Case {
        std::int16_t action;
        bool air;
        bool held;
        std::int16_t object;
        int count;
        float firstAngle;
    };
    const Case cases[] = {
        {410, false, false, kObjectFanBlade, 7, 27.0f},
        {414, true, false, kObjectFanBlade, 7, 8.0f},
        {411, false, false, kObjectSpreadBlade, 5, 2.0f},
        {411, false, true, kObjectSpreadBlade, 7, 3.0f},
        {412, false, false, kObjectSpreadBlade, 5, -25.0f},
        {415, true, false, kObjectSpreadBlade, 5, 2.0f},
        {415, true, true, kObjectSpreadBlade, 7, 3.0f},
        {416, true, false, kObjectSpreadBlade, 5, 60.0f},
        {416, true, true, kObjectSpreadBlade, 7, 60.0f},
    };
    for (const Case& c : cases) {
        const auto made = Throw(c.action, c.air, kButtonC, c.held, 60);
        EXPECT_EQ(Count(made, c.object), c.count) << c.action << (c.held ? " held" : "");
        ASSERT_FALSE(made.empty()) << c.action;
        // Reads the very first object left after the trails are dropped, whatever its kind. An
        // attack changed to create something else before its blades would fail here, even with the
        // right blade count.
        EXPECT_NEAR(made.front().params[0], c.firstAngle, 0.01f) << c.action;
    }
}

// The lunge is a single jump in x, so exactly one of the 12 recorded steps may be 20. Spreading
// the same distance over several frames would fail.
TEST_F(VindraNormals, TheLungesMoveTwentyForOneFrame) {
    for (std::int16_t lunge : {301, 321}) {
        Reset();
        fighter->SetAction(lunge);
        float before = fighter->x;
        std::vector<float> steps;
        for (int i = 0; i < 12; ++i) {
            RunFrame();
            steps.push_back(fighter->x - before);
            before = fighter->x;
        }
        EXPECT_EQ(std::count(steps.begin(), steps.end(), 20.0f), 1) << lunge;
    }
}

TEST_F(VindraNormals, HoldingAThroughFrameFourTakesTheLongerLeap) {
    for (bool held : {false, true}) {
        Reset();
        fighter->SetAction(304);
        fighter->heldCounts[kButtonA] = held ? 10 : 0;
        StartTrace();
        bool sawHeldPart = false;
        // Parts 4 and up belong to the longer leap. They have to be looked for on each frame,
        // because the part no longer tells which leap ran once the action has ended.
        for (int i = 0; i < 120 && fighter->action == 304; ++i) {
            RunFrame();
            sawHeldPart = sawHeldPart || fighter->part >= 4;
        }
        EXPECT_EQ(sawHeldPart, held);
        int slashes = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                slashes += object.action == kObjectSlash ? 1 : 0;
            }
        }
        EXPECT_EQ(slashes, 1) << held;
        // Shows that the leap finished by itself, since the loop also stops after 120 frames.
        EXPECT_EQ(fighter->action, kStand) << held;
    }
}

// The rows that ask are the A attacks and the two dash attacks, 408 and 418. The standing and air
// B and C attacks listed must leave the request alone, or throwing blades would also use up the
// circle.
TEST_F(VindraNormals, TheANormalsAndDashAttacksAskTheCirclingBladesToLaunch) {
    struct Case {
        std::int16_t action;
        bool air;
        bool asks;
    };
    const Case cases[] = {
        {300, false, true},  {301, false, true},  {302, false, true}, {303, false, true},
        {304, false, true},  {305, false, true},  {306, true, true},  {307, true, true},
        {308, true, true},   {309, true, true},   {320, false, true}, {321, false, true},
        {322, false, true},  {330, false, true},  {408, false, true}, {418, false, true},
        {400, false, false}, {402, false, false}, {404, true, false}, {410, false, false},
        {411, false, false}, {414, true, false},  {416, true, false}};
    for (const Case& c : cases) {
        Reset();
        if (c.air) fighter->y = 300.0f;
        // Cleared before the action starts, because the request may be made on entry. A nonzero
        // value after the run then comes from this attack.
        fighter->orbitLaunchRequest = 0;
        fighter->SetAction(c.action);
        Run(30);
        EXPECT_EQ(fighter->orbitLaunchRequest != 0, c.asks) << c.action;
    }
}

// Unlike the tests above, this one steps with collisions, so the strike really has to reach the
// opponent standing 70 ahead. Actions 50 to 99 count as reeling.
TEST_F(VindraNormals, GroundStrikesMakeTheOpponentReel) {
    for (std::int16_t action : {300, 301, 303, 330}) {
        Reset();
        opponentGuardsNothing = true;
        opponent->x = fighter->x + 70.0f;
        fighter->SetAction(action);
        bool reeled = false;
        // Stops on the first reeling frame, before the opponent can recover and leave the range.
        // The limit gives the strike 20 frames to land.
        for (int i = 0; i < 20 && !reeled; ++i) {
            RunFrameAndCollide();
            reeled = opponent->action >= 50 && opponent->action <= 99;
        }
        EXPECT_TRUE(reeled) << action << " opponent in " << opponent->action;
        EXPECT_NE(fighter->hitResult, 0) << action;
    }
}

}  // namespace vindra_normals_test_local
}  // namespace
