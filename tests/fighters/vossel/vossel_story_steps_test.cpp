// Vossel's story program step by step: the order in which each pattern group starts its
// actions, the step a hit sends a declared pattern back to, and the draws that launch the
// ring pattern's jump and the star pattern's jump and glide.
#include "engine/core/cos_table.h"
#include "fighters/common/seed_for_draws.h"
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_story.h"
#include "support/story_steps_bench.h"

namespace {
namespace vossel_story_steps_test_local {

using namespace vossel;

constexpr std::int16_t kHitAction = 50;
// The ring pattern's jump is one of three by its draw (the table below): any is the jump.
constexpr std::int16_t kAnyJump = -1;

class VosselStorySteps : public StoryStepsBench<VosselFixture> {};

// From the story stand with the opponent up: the rings declare (770, which sets step 1) and
// then jump toward the middle and cast the rings 710 in turn; the rush declares and rushes (720
// starts over by itself while the opponent stands); the stars declare, jump (731) into the star
// rings 730, which glide (732) into the next 730 on and on; the final pattern's spell 740 declares
// itself on its first entry and starts over by itself.
TEST_F(VosselStorySteps, EachPatternRunsItsStepsInTurn) {
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {0, {kStoryDeclaration, kAnyJump, kStoryRings, kAnyJump, kStoryRings, kAnyJump}},
        {5, {kStoryDeclaration, kStoryRush}},
        {10,
         {kStoryDeclaration, kStoryStarJump, kStoryStarRings, kStoryStarGlide, kStoryStarRings,
          kStoryStarGlide}},
        {15, {kStoryFinalSpell}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // One more than the row asks for: a pattern whose action starts over by itself starts
        // nothing else.
        std::vector<std::int16_t> started =
            PatternActionsInTurn(c.pattern, kStoryStand, c.actions.size() + 1);
        for (std::int16_t& action : started) {
            if (action == kStoryJumpUp || action == kStoryJumpForward || action == kStoryJumpBack) {
                action = kAnyJump;
            }
        }
        if (started.size() > c.actions.size()) started.pop_back();
        EXPECT_EQ(started, c.actions);
    }
}

// A hit on a declared pattern: the rings and the stars go back to step random(2) + 1, the
// rings with the story timer at 600 and the stars at 180; the rush and the final spell go
// back to step 1 with the timer at 180.
TEST_F(VosselStorySteps, AHitSendsADeclaredPatternBackToItsStep) {
    struct Case {
        std::uint16_t pattern;
        std::uint32_t draw;  // the random(2), where the pattern draws one
        std::int16_t step;
        std::int16_t timer;
    };
    const Case cases[] = {
        {0, 0, 1, 600},  {3, 1, 2, 600},        {8, 0, 1, 180},
        {11, 1, 2, 180}, {5, kAnyDraw, 1, 180}, {13, kAnyDraw, 1, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " draw " << c.draw);
        StoryCallAt(c.pattern, true, kHitAction, 2, 100, {{2, c.draw}});
        EXPECT_EQ(fighter->aiStep(), c.step);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
    }
}

// The ring pattern's jump at step 1 is the shared jump toward the middle of the stage (its
// table of draws is the shared jump's): facing the opponent, at random(16) - 2 along the
// facing with x 640 ahead or under it, else at 2 - random(16); random(6) + 10 up under gravity
// random(15) / 100 + 0.35; then step 2.
TEST_F(VosselStorySteps, TheRingPatternsJumpGoesByItsDraws) {
    struct Case {
        const char* name;
        float x;
        float opponentX;  // the fighter turns to face it first
        std::vector<WantedDraw> draws;
        std::int16_t action;
        StoryLaunch launch;
    };
    const Case cases[] = {
        {"inward at 5", 480, 800, {{16, 7}, {6, 0}, {15, 0}}, kStoryJumpForward, {5, 10, 0.35f}},
        {"at 640, right",
         640,
         1000,
         {{16, 15}, {6, 1}, {15, 3}},
         kStoryJumpForward,
         {13, 11, 0.38f}},
        {"at 640, left", 640, 300, {{16, 9}, {6, 2}, {15, 5}}, kStoryJumpForward, {7, 12, 0.4f}},
        {"outward at -5", 641, 1000, {{16, 7}, {6, 3}, {15, 7}}, kStoryJumpBack, {-5, 13, 0.42f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryAt(1, true, kStoryStand, 1, 100);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        CallUnder(c.draws);
        EXPECT_EQ(fighter->action, c.action);
        ExpectStoryLaunch(c.launch);
        EXPECT_EQ(fighter->aiStep(), 2);
    }
}

// The star pattern's jump 731 leaves as its part 1 starts at random(40) / 10 - 2 along the
// facing, 13 up, under gravity 0.35.
TEST_F(VosselStorySteps, TheStarJumpDriftsByItsDraw) {
    struct Case {
        std::uint32_t draw;
        float vx;
    };
    for (const Case& c : {Case{0, -2.0f}, Case{20, 0.0f}, Case{39, 1.9f}}) {
        SCOPED_TRACE(c.draw);
        Reset();
        fighter->SetAction(kStoryStarJump);
        RunUnderDraws({{40, c.draw}}, [&] { return fighter->part == 1; });
        ASSERT_EQ(fighter->part, 1);
        EXPECT_NEAR(fighter->vx, c.vx, 1e-5f);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.35f);
        EXPECT_NEAR(fighter->vy, 13.0f, 0.35f + 1e-5f) << "13, less at most one frame's gravity";
    }
}

// The glide 732 goes backward toward the middle: facing right right of x 640 (else left), at
// a speed of -(random(7) + 10), which slows by 0.98 a frame; down at 10 + random(20) degrees
// above y 240, else up at as many.
TEST_F(VosselStorySteps, TheStarGlideGoesBackTowardTheMiddleByItsDraws) {
    struct Case {
        const char* name;
        float x;
        float y;
        std::vector<WantedDraw> draws;  // the angle's, then the speed's
        std::int8_t facing;
        float angle;
        float speed;
    };
    const Case cases[] = {
        {"high, right of the middle", 641, 241, {{20, 0}, {7, 0}}, 1, -10, -10},
        {"at 240, on the middle", 640, 240, {{20, 19}, {7, 6}}, -1, 29, -16},
        {"low, left", 300, 100, {{20, 5}, {7, 3}}, -1, 15, -13},
        {"high, far right", 1100, 500, {{20, 19}, {7, 6}}, 1, -29, -16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        fighter->x = c.x;
        fighter->y = c.y;
        fighter->SetAction(kStoryStarGlide);
        RunUnderDraws(c.draws, [&] { return fighter->part == 1; });
        ASSERT_EQ(fighter->part, 1);
        EXPECT_EQ(fighter->facing, c.facing);
        // The next frame glides at the drawn angle and speed.
        RunFrame();
        EXPECT_NEAR(fighter->vx, c.speed * CosDeg(c.angle), 1e-4f);
        EXPECT_NEAR(fighter->vy, -c.speed * SinDeg(c.angle), 1e-4f);
    }
}

}  // namespace vossel_story_steps_test_local
}  // namespace
