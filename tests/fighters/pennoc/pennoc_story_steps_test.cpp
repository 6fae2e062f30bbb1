// Pennoc's story program on scripted draws: the step its declarations and hits go on from, the
// volley's wait, and the launch of each pattern's hop toward the middle.
#include "fighters/pennoc/pennoc_fixture.h"
#include "fighters/pennoc/pennoc_story.h"
#include "support/story_steps_bench.h"

namespace {
namespace pennoc_story_steps_test_local {

using namespace pennoc;

constexpr std::int16_t kStoryHop = 701;
constexpr std::int16_t kHitAction = 50;

class PennocStorySteps : public StoryStepsBench<PennocFixture> {};

// The declarations of the shots and of the large units, and a hit on the shots or the rings
// once declared, go on at step 1, or at step 2 on a random(100) above 50; the shots then wait
// 600 frames (300 after a hit), the rings none.
TEST_F(PennocStorySteps, DeclarationsAndHitsGoOnAtStepOneOrTwoByTheirOdds) {
    struct Case {
        const char* name;
        std::uint16_t pattern;
        bool hit;  // else the declaration from the stand at step 0
        std::uint32_t draw;
        std::int16_t action;  // after the call
        std::int16_t step;
        std::int16_t timer;
    };
    const Case cases[] = {
        {"shots declare at 50", 0, false, 50, kStoryDeclaration, 1, 600},
        {"shots declare at 51", 2, false, 51, kStoryDeclaration, 2, 600},
        {"units declare at 0", 12, false, 0, kStoryDeclarationInPlace, 1, 600},
        {"units declare at 99", 15, false, 99, kStoryDeclarationInPlace, 2, 600},
        {"shots hit at 50", 1, true, 50, kHitAction, 1, 300},
        {"shots hit at 51", 3, true, 51, kHitAction, 2, 300},
        {"rings hit at 0", 4, true, 0, kHitAction, 1, 0},
        {"rings hit at 99", 6, true, 99, kHitAction, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int16_t from = c.hit ? kHitAction : kStoryStand;
        StoryCallAt(c.pattern, c.hit, from, c.hit ? 1 : 0, 100, {{100, c.draw}});
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_EQ(fighter->aiStep(), c.step);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
    }
}

// Free at step 1 with the timer run out, the shots fire the volley 711 and wait
// random(180) + 600 frames for the next; the hops go toward the middle: after a shot
// 8 + random(8) ahead and random(50) / 10 + 7 up under gravity 0.5, after a ring
// 4 + random(4) and random(50) / 10 + 8 under 0.3, and among the large units (their wait of
// random(120) + 60 drawn first) 6 + random(3) and random(50) / 10 + 10 under 0.3.
TEST_F(PennocStorySteps, TheVolleysWaitAndTheHopsGoByTheirDraws) {
    struct Case {
        const char* name;
        std::uint16_t pattern;
        std::int16_t step;
        std::vector<WantedDraw> draws;
        std::int16_t action;
        std::int16_t timer;
        StoryLaunch launch;  // of a hop
    };
    const Case cases[] = {
        {"volley, shortest", 0, 1, {{180, 0}}, kStoryVolley, 600, {}},
        {"volley, longest", 1, 1, {{180, 179}}, kStoryVolley, 779, {}},
        {"shots, short", 2, 2, {{8, 0}, {50, 49}}, kStoryHop, 0, {8, 11.9f, 0.5f}},
        {"shots, long", 3, 2, {{8, 7}, {50, 0}}, kStoryHop, 0, {15, 7, 0.5f}},
        {"rings, short", 4, 2, {{4, 0}, {50, 49}}, kStoryHop, 0, {4, 12.9f, 0.3f}},
        {"rings, long", 7, 2, {{4, 3}, {50, 0}}, kStoryHop, 0, {7, 8, 0.3f}},
        {"units, long", 12, 2, {{120, 0}, {3, 2}, {50, 0}}, kStoryHop, 60, {8, 10, 0.3f}},
        {"units, short", 14, 2, {{120, 119}, {3, 0}, {50, 49}}, kStoryHop, 179, {6, 14.9f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryCallAt(c.pattern, true, kStoryStand, c.step, 1, c.draws);
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
        if (c.action != kStoryHop) continue;
        ExpectStoryLaunch(c.launch);
    }
}

}  // namespace pennoc_story_steps_test_local
}  // namespace
