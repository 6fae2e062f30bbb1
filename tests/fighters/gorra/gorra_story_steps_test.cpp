// Gorra's story program step by step: the order in which each pattern group starts its
// actions, the odds of the air volley against the jump toward the opponent, and the draws of
// the hops between the carried dashes and between the walkers.
#include "fighters/common/seed_for_draws.h"
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"
#include "support/story_steps_bench.h"

namespace {
namespace gorra_story_steps_test_local {

using namespace gorra;

constexpr std::int16_t kStoryJump = 701;
constexpr std::int16_t kStoryHopForward = 702;
constexpr std::int16_t kStoryHopBack = 703;
// The walker pattern's hop is one of two by its draw (the table below): either is the hop.
constexpr std::int16_t kAnyHop = -1;

class GorraStorySteps : public StoryStepsBench<GorraFixture> {};

// From the story stand with the opponent up each pattern declares (770) and then: a hop back
// (701) and the carried dash 710 in turn; the walker 730 and a hop in turn; the barrage 740,
// and once it has ended, the barrage again. (The volleys' order goes by their draws: the
// table below.)
TEST_F(GorraStorySteps, EachPatternRunsItsStepsInTurn) {
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {2, {kStoryDeclaration, kStoryJump, kStoryCarriedDash, kStoryJump, kStoryCarriedDash}},
        {9, {kStoryDeclaration, kStoryWalker, kAnyHop, kStoryWalker, kAnyHop}},
        {15, {kStoryDeclaration, kStoryBarrage, kStoryBarrage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<std::int16_t> started =
            PatternActionsInTurn(c.pattern, kStoryStand, c.actions.size());
        for (std::int16_t& action : started) {
            if (action == kStoryHopForward || action == kStoryHopBack) action = kAnyHop;
        }
        EXPECT_EQ(started, c.actions);
    }
}

// The volley pattern, idle, facing the opponent first: at step 1 a random(100) of at most 50
// starts the air volley 721 (step 3); above 50, and always at step 3, it jumps toward the
// opponent (701 at facing × (opponent x - x) / 80 along the facing, 16 up, gravity 0.4;
// step 2); step 2 starts the ground volley 720 (step 1).
TEST_F(GorraStorySteps, TheVolleysGoByTheirOddsAndNeverTheAirVolleyTwice) {
    struct Case {
        const char* name;
        std::int16_t step;
        float opponentX;
        std::vector<WantedDraw> draws;
        std::int16_t action;
        std::int16_t stepAfter;
        float ahead;  // of the jump
    };
    const Case cases[] = {
        {"step 1 at 0", 1, 800, {{100, 0}}, kStoryAirVolley, 3, 0},
        {"step 1 at 50", 1, 800, {{100, 50}}, kStoryAirVolley, 3, 0},
        {"step 1 at 51", 1, 800, {{100, 51}}, kStoryJump, 2, 4},
        {"step 1 at 99, behind", 1, 160, {{100, 99}}, kStoryJump, 2, 4},
        {"step 3 at 0", 3, 1120, {{100, 0}}, kStoryJump, 2, 8},
        {"step 2", 2, 800, {}, kStoryGroundVolley, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryAt(5, true, kStoryStand, c.step, 100);
        opponent->x = c.opponentX;
        CallUnder(c.draws);
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_EQ(fighter->aiStep(), c.stepAfter);
        if (c.action == kStoryJump) ExpectStoryLaunch({c.ahead, 16, 0.4f});
    }
}

// The hops, facing the opponent first. After the carried dash (step 1 of 0-3): back at
// -random(20), random(4) + 10 up, gravity 0.5. Between walkers (step 2 of 8-11) by a
// random(3): 0 facing out of the half it stands in (x 640 or more facing right, 640 or less
// facing left) hops back (703) at -random(8) - 10; 0 elsewhere and 1 hop forward (702), the
// rise random(4) + 8 drawn before the reach random(8) + 10; 2 turns toward the middle (left
// right of 640) and hops forward at random(12) + 8. All under gravity 0.5, then step 1.
TEST_F(GorraStorySteps, TheHopsGoByTheirDraws) {
    struct Case {
        const char* name;
        std::uint16_t pattern;
        float x;
        float opponentX;
        std::vector<WantedDraw> draws;
        std::int16_t action;
        std::int8_t facing;
        StoryLaunch launch;
    };
    const Case cases[] = {
        {"dash's hop, shortest", 0, 480, 800, {{20, 0}, {4, 0}}, kStoryJump, 1, {0, 10, 0.5f}},
        {"dash's hop, longest", 1, 480, 200, {{20, 19}, {4, 3}}, kStoryJump, -1, {-19, 13, 0.5f}},
        {"0, at 640 facing right",
         8,
         640,
         900,
         {{3, 0}, {8, 0}, {4, 3}},
         kStoryHopBack,
         1,
         {-10, 11, 0.5f}},
        {"0, at 640 facing left",
         9,
         640,
         300,
         {{3, 0}, {8, 7}, {4, 0}},
         kStoryHopBack,
         -1,
         {-17, 8, 0.5f}},
        {"0, facing in",
         10,
         639,
         900,
         {{3, 0}, {4, 1}, {8, 2}},
         kStoryHopForward,
         1,
         {12, 9, 0.5f}},
        {"1, facing out",
         11,
         900,
         1000,
         {{3, 1}, {4, 2}, {8, 7}},
         kStoryHopForward,
         1,
         {17, 10, 0.5f}},
        {"2, right of 640",
         8,
         641,
         900,
         {{3, 2}, {12, 11}, {4, 0}},
         kStoryHopForward,
         -1,
         {19, 8, 0.5f}},
        {"2, at 640", 9, 640, 300, {{3, 2}, {12, 0}, {4, 3}}, kStoryHopForward, 1, {8, 11, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryAt(c.pattern, true, kStoryStand, c.pattern < 4 ? 1 : 2, 100);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        CallUnder(c.draws);
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_EQ(fighter->facing, c.facing);
        ExpectStoryLaunch(c.launch);
        EXPECT_EQ(fighter->aiStep(), c.pattern < 4 ? 2 : 1);
    }
}

}  // namespace gorra_story_steps_test_local
}  // namespace
