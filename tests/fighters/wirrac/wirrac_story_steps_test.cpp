// Wirrac's story patterns step by step: the order in which each group starts its actions, the
// draws that launch its hops, and the odds at which the leap comes again and the final
// battle's core picks its rings or its beams.
#include "fighters/common/seed_for_draws.h"
#include "fighters/wirrac/wirrac_fixture.h"
#include "fighters/wirrac/wirrac_story.h"
#include "support/story_steps_bench.h"

namespace {
namespace wirrac_story_steps_test_local {

using namespace wirrac;

class WirracStorySteps : public StoryStepsBench<WirracFixture> {
  protected:
    // A declared pattern at `step`, in the story stand at `x`, the opponent at `opponentX`.
    void DeclaredAtStep(std::uint16_t pattern, std::int16_t step, float x, float opponentX) {
        Reset();
        MakeStory({pattern}, 1);
        fighter->cardDeclared = 1;
        fighter->aiStep() = step;
        fighter->SetAction(kStoryStand);
        fighter->x = x;
        opponent->x = opponentX;
    }
    // Runs `action` from its last part, each frame under a seed whose draws are `draws`, until
    // it has ended (another action, or itself started over; at most 200 frames).
    void EndUnder(std::int16_t action, std::int16_t lastPart, std::vector<WantedDraw> draws) {
        fighter->SetActionAtPart(action, lastPart);
        RunUnderDraws(draws,
                      [&] { return fighter->action != action || fighter->part != lastPart; });
    }
};

// From the stand with the opponent up each pattern declares and then: the orb (710) and a hop
// (701) in turn; the volley 731, which ends in a hop; the raised floor 740 and a hop, with the
// rotating volley 741 between them above difficulty 0.
TEST_F(WirracStorySteps, EachPatternRunsItsStepsInTurn) {
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {1, {kStoryDeclaration, kStoryRollingOrb, kStoryHop, kStoryRollingOrb, kStoryHop}},
        {9, {kStoryDeclaration, kStoryVolley, kStoryHop, kStoryVolley, kStoryHop}},
        {12, {kStoryDeclaration, kStoryRaisedFloor, kStoryHop, kStoryRaisedFloor, kStoryHop}},
        {13,
         {kStoryDeclaration, kStoryRaisedFloor, kStoryRotatingVolley, kStoryHop,
          kStoryRaisedFloor}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(PatternActionsInTurn(c.pattern, kStoryStand, c.actions.size()), c.actions);
    }
}

// The program's hops at step 2, facing the opponent first: after the orb random(12) along the
// facing, reversed past the middle (x above 640), random(4) + 12 up, gravity 0.35; after the
// raised floor random(8) + 5 ahead, random(4) + 12 up, gravity 0.5.
TEST_F(WirracStorySteps, TheHopsGoByTheirDraws) {
    struct Case {
        const char* name;
        std::uint16_t pattern;
        float x;
        float opponentX;
        std::vector<WantedDraw> draws;
        StoryLaunch launch;
    };
    const Case cases[] = {
        {"orb, right of the opponent", 0, 480, 800, {{12, 11}, {4, 3}}, {11, 15, 0.35f}},
        {"orb, on the middle", 1, 640, 300, {{12, 4}, {4, 0}}, {-4, 12, 0.35f}},
        {"orb, past the middle", 2, 900, 1000, {{12, 5}, {4, 1}}, {-5, 13, 0.35f}},
        {"orb, past the middle, left", 3, 900, 700, {{12, 7}, {4, 2}}, {7, 14, 0.35f}},
        {"raised floor, nearest", 12, 480, 800, {{8, 0}, {4, 0}}, {5, 12, 0.5f}},
        {"raised floor, farthest", 14, 900, 700, {{8, 7}, {4, 3}}, {12, 15, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeclaredAtStep(c.pattern, 2, c.x, c.opponentX);
        Seed(SeedForDraws(c.draws));
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, kStoryHop);
        EXPECT_EQ(fighter->aiStep(), 1);
        ExpectStoryLaunch(c.launch);
    }
}

// The leap's end: on a random(100) below 51 it leaps again, else it hops back at
// -5 - random(15), 10 up, gravity 0.6. The volley's end hops 15 up under gravity 0.6, on at
// 10 + random(10) with room ahead (facing right left of 480, facing left right of 800), else
// back at -5 - random(15).
TEST_F(WirracStorySteps, TheLeapAndTheVolleyEndByTheirDraws) {
    struct LastPart {
        std::int16_t action;
        std::int16_t part;
    };
    constexpr LastPart kLeap{kStoryFloorWave, 4};
    constexpr LastPart kVolley{kStoryVolley, 3};
    struct Case {
        const char* name;
        LastPart from;
        float x;
        float opponentX;
        std::vector<WantedDraw> draws;
        std::int16_t next;
        StoryLaunch launch;  // of the hop
    };
    const Case cases[] = {
        {"leap at 0", kLeap, 480, 800, {{100, 0}}, kStoryFloorWave, {}},
        {"leap at 50", kLeap, 480, 800, {{100, 50}}, kStoryFloorWave, {}},
        {"leap at 51", kLeap, 480, 800, {{100, 51}, {15, 0}}, kStoryHop, {-5, 10, 0.6f}},
        {"leap at 99", kLeap, 480, 800, {{100, 99}, {15, 14}}, kStoryHop, {-19, 10, 0.6f}},
        {"volley, room ahead", kVolley, 479, 800, {{10, 9}}, kStoryHop, {19, 15, 0.6f}},
        {"volley at 480", kVolley, 480, 800, {{15, 0}}, kStoryHop, {-5, 15, 0.6f}},
        {"volley, room ahead, left", kVolley, 801, 300, {{10, 0}}, kStoryHop, {10, 15, 0.6f}},
        {"volley at 800, left", kVolley, 800, 300, {{15, 14}}, kStoryHop, {-19, 15, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeclaredAtStep(6, 1, c.x, c.opponentX);
        EndUnder(c.from.action, c.from.part, c.draws);
        EXPECT_EQ(fighter->action, c.next);
        if (c.next == kStoryHop) ExpectStoryLaunch(c.launch);
    }
}

// The final battle between a half and a quarter of its health: after the first stream, every
// third change streams again and the others pick the rings on a random(100) below 50, else
// the beams, for 240 frames.
TEST_F(WirracStorySteps, TheCorePicksItsRingsOrBeamsAtItsOdds) {
    struct Case {
        std::uint32_t draw;
        std::int16_t step;
    };
    for (const Case& c : {Case{0, 2}, Case{49, 2}, Case{50, 3}, Case{99, 3}}) {
        SCOPED_TRACE(c.draw);
        Reset();
        MakeStory({17}, 1);
        fighter->SetActionAtPart(kStoryBoss, 1);
        BossPhase(*fighter) = 4;
        fighter->hp = 3000;
        fighter->aiStep() = 1;
        fighter->aiTimer() = 1;
        StoryCounter(*fighter) = 1;
        StoryLatch(*fighter) = 1;
        Seed(SeedForDraws({{100, c.draw}}));
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->aiStep(), c.step);
        EXPECT_EQ(fighter->aiTimer(), 240);
        EXPECT_EQ(StoryCounter(*fighter), 2);
    }
}

}  // namespace wirrac_story_steps_test_local
}  // namespace
