// Morvath's story moves and attacks: the set-up each story id gets, the orb ring 710 and the
// turrets 720 by difficulty, and the flight 721 that fires on as 720.
#include <cmath>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_attacks_test_local {

using namespace morvath;

class MorvathStoryAttacks : public MorvathFixture {};

// Entered moving at (3, 2) under gravity 0.7 (300 up for the air cases), with or without
// momentum: what each story id keeps and sets.
TEST_F(MorvathStoryAttacks, EachStoryIdSetsUpItsMotion) {
    struct Case {
        std::int16_t action;
        bool momentum;
        bool air;
        float vx, vy, gravity;
    };
    const Case cases[] = {
        {700, false, false, 3.0f, 2.0f, 0.7f},  // nothing
        {701, false, false, 0.0f, 0.0f, 0.0f}, {702, true, false, 3.0f, 2.0f, 0.7f},
        {703, false, false, 0.0f, 0.0f, 0.0f}, {704, false, false, 0.0f, 0.0f, 0.5f},
        {705, false, false, 6.0f, 2.0f, 0.7f}, {706, false, false, -6.0f, 2.0f, 0.7f},
        {707, false, false, 0.0f, 0.0f, 0.0f}, {708, false, false, 0.0f, 2.0f, 0.7f},
        {709, false, false, 3.0f, 2.0f, 0.7f}, {710, false, false, 0.0f, 0.0f, 0.0f},
        {720, false, false, 0.0f, 0.0f, 0.0f}, {721, false, false, 0.0f, 0.0f, 0.0f},
        {721, false, true, 3.0f, 2.0f, 0.7f},  {797, false, false, 0.0f, 0.0f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        SCOPED_TRACE(c.air);
        Reset();
        if (c.air) fighter->y = 300.0f;
        fighter->actionCounters[0] = 9;
        fighter->momentumFlag = c.momentum ? 1 : 0;
        fighter->vx = 3.0f;
        fighter->vy = 2.0f;
        fighter->gravity = 0.7f;
        fighter->SetAction(c.action);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx);
        EXPECT_FLOAT_EQ(fighter->vy, c.vy);
        EXPECT_FLOAT_EQ(fighter->gravity, c.gravity);
        const bool clearsStopCount = c.action == 708 || c.action == 709 || c.action == 797;
        EXPECT_EQ(fighter->actionCounters[0], clearsStopCount ? 0 : 9);
    }
}

// The orb ring gathers a core of 8, 12, 16 or 20 emitters at the hand by difficulty, with
// motes drawn in while it gathers, and ends standing.
TEST_F(MorvathStoryAttacks, TheOrbRingsEmittersByDifficulty) {
    for (const auto& [d, emitters] :
         {std::pair{0u, 8}, std::pair{1u, 12}, std::pair{2u, 16}, std::pair{3u, 20}}) {
        SCOPED_TRACE(d);
        Reset();
        frontEnd.difficulty = d;
        const ActionRun run = RunAction(kStoryOrbRing, {.limit = 1000});
        EXPECT_EQ(run.ending, kStand);
        EXPECT_EQ(run.parts, (std::vector<std::int16_t>{0, 1, 2, 3, 4}));
        std::vector<MadeObject> cores;
        for (const MadeObject& m : run.Only(kObjectStoryOrbs)) {
            if (m.params.size() == 4 && m.params[2] == 3.0f) cores.push_back(m);
        }
        ASSERT_EQ(cores.size(), 1u);
        EXPECT_FLOAT_EQ(cores.front().params[3], static_cast<float>(emitters));
        EXPECT_EQ(cores.front().fighterPart, 1);
        EXPECT_FALSE(run.Only(kObjectStoryMote).empty());
    }
}

// Three turrets 60 frames apart swinging in from +180, -180 and +180 at difficulty 0 (the
// count left odd, even, odd); seven 40 frames apart with swings of 540 at difficulty 3. The fighter
// lands and stands again.
TEST_F(MorvathStoryAttacks, TheTurretsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        int every;
        std::vector<float> swings;
    };
    const Case cases[] = {
        {0, 60, {180.0f, -180.0f, 180.0f}},
        {3, 40, {540.0f, -540.0f, 540.0f, -540.0f, 540.0f, -540.0f, 540.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        const ActionRun run = RunAction(kStoryTurrets, {.limit = 1500});
        EXPECT_EQ(run.ending, kStand);
        std::vector<float> swings;
        std::vector<int> ticks;
        for (const MadeObject& m : run.Only(kObjectStoryTurret)) {
            if (m.params.size() < 4 || m.params[2] != 3.0f) continue;
            swings.push_back(m.params[3]);
            ticks.push_back(m.tick);
            EXPECT_EQ(m.fighterPart, 3);
            EXPECT_FLOAT_EQ(m.params[1], 150.0f);
        }
        EXPECT_EQ(swings, c.swings);
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i] - ticks[i - 1], c.every);
        }
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

// 721 started at x 640 flies to a point on the left half, 60 to 319 up, facing it; there it
// fires on as 720's hover with what 720 left: with no turret left only hovering, until the
// hover's frames have passed.
TEST_F(MorvathStoryAttacks, TheFlightFiresOnWithWhatTheTurretsLeft) {
    fighter->x = 640.0f;
    fighter->y = 150.0f;
    fighter->actionValues[0] = 0.0f;   // no turret left
    fighter->actionCounters[1] = 100;  // the hover's frames
    fighter->actionCounters[2] = 60;   // frames between turrets
    fighter->SetAction(kStoryTurretFlight);
    RunFrame();
    const float targetX = fighter->actionValues[4];
    const float targetY = fighter->actionValues[3];
    EXPECT_GT(targetX, 220.0f);
    EXPECT_LE(targetX, 580.0f);
    EXPECT_GE(targetY, 60.0f);
    EXPECT_LT(targetY, 320.0f);
    EXPECT_EQ(fighter->facing, -1);
    StartTrace();
    ASSERT_GT(RunUntil([&] { return fighter->action == kStoryTurrets; }, 600), 0);
    EXPECT_EQ(fighter->part, 3);
    EXPECT_LT(std::hypot(fighter->x - targetX, fighter->y - targetY), 60.0f);
    // Part 3 holds while its part time is 100 or less: 101 frames, the next one falls.
    EXPECT_EQ(RunUntil([&] { return fighter->part != 3; }, 300), 102);
    for (const TracedFrame& frame : Trace(0)) {
        for (const TracedObject& o : frame.created) EXPECT_NE(o.action, kObjectStoryTurret);
    }
}

}  // namespace morvath_story_attacks_test_local
}  // namespace
