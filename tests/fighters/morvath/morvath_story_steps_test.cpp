// Morvath's story program on scripted draws: the step its declarations and hits go on from,
// and the launch of the orb ring's and the gathering's hops toward the centre.
#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_story.h"
#include "support/story_steps_bench.h"

namespace {
namespace morvath_story_steps_test_local {

using namespace morvath;

constexpr std::int16_t kHitAction = 50;

class MorvathStorySteps : public StoryStepsBench<MorvathFixture> {};

// The declarations of the orb ring and of the gathering, and a hit on the orb ring once
// declared, go on at step 1, or at step 2 on a random(100) above 50 (the declarations wait
// 600 frames, the hit 300); a hit on the declared final pattern goes on at step
// random(2) + 1 and waits 180.
TEST_F(MorvathStorySteps, DeclarationsAndHitsGoOnAtStepOneOrTwoByTheirOdds) {
    struct Case {
        const char* name;
        std::uint16_t pattern;
        bool hit;  // else the declaration from the stand at step 0
        WantedDraw draw;
        std::int16_t step;
        std::int16_t timer;
    };
    const Case cases[] = {
        {"orb ring declares at 50", 0, false, {100, 50}, 1, 600},
        {"orb ring declares at 51", 3, false, {100, 51}, 2, 600},
        {"gathering declares at 0", 12, false, {100, 0}, 1, 600},
        {"gathering declares at 99", 14, false, {100, 99}, 2, 600},
        {"orb ring hit at 50", 1, true, {100, 50}, 1, 300},
        {"orb ring hit at 51", 2, true, {100, 51}, 2, 300},
        {"final pattern hit at 0", 16, true, {2, 0}, 1, 180},
        {"final pattern hit at 1", 19, true, {2, 1}, 2, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryCallAt(c.pattern, c.hit, c.hit ? kHitAction : kStoryStand, c.hit ? 1 : 0, 100,
                    {c.draw});
        EXPECT_EQ(fighter->action, c.hit ? kHitAction : kStoryDeclaration);
        EXPECT_EQ(fighter->aiStep(), c.step);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
    }
}

// The hops toward the centre at step 2: after the orb ring 6 + random(6) and
// random(50) / 10 + 7 up; in the gathering (its wait of random(120) + 60 drawn first)
// 6 + random(3) and random(50) / 10 + 10 up; both under gravity 0.3.
TEST_F(MorvathStorySteps, TheHopsGoByTheirDraws) {
    struct Launch {
        float ahead;
        float up;
    };
    struct Case {
        const char* name;
        std::uint16_t pattern;
        std::vector<WantedDraw> draws;
        std::int16_t timer;
        Launch launch;
    };
    const Case cases[] = {
        {"orb ring, short", 0, {{6, 0}, {50, 49}}, 0, {6, 11.9f}},
        {"orb ring, long", 2, {{6, 5}, {50, 0}}, 0, {11, 7}},
        {"gathering, long", 12, {{120, 0}, {3, 2}, {50, 0}}, 60, {8, 10}},
        {"gathering, short", 15, {{120, 119}, {3, 0}, {50, 49}}, 179, {6, 14.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryCallAt(c.pattern, true, kStoryStand, 2, 1, c.draws);
        EXPECT_EQ(fighter->action, kStoryHop);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, c.launch.ahead);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, c.launch.up);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.3f);
    }
}

}  // namespace morvath_story_steps_test_local
}  // namespace
