// Cradda's story patterns step by step: the order in which each group starts its actions,
// the step a hit sends a pattern back to, the draws that launch the pillar pattern's jump,
// and how often the final pattern raises a rock under the opponent.
#include "fighters/common/seed_for_draws.h"
#include "fighters/cradda/cradda_fixture.h"
#include "fighters/cradda/cradda_story.h"
#include "support/story_steps_bench.h"

namespace {
namespace cradda_story_steps_test_local {

using namespace cradda;

class CraddaStorySteps : public StoryStepsBench<CraddaFixture> {
  protected:
    // A declared pattern at `step`, standing in the story stand.
    void DeclaredAtStep(std::uint16_t pattern, std::uint32_t difficulty, std::int16_t step) {
        Reset();
        MakeStory({pattern}, difficulty);
        fighter->storyFlag = 1;
        fighter->cardDeclared = 1;
        fighter->aiStep() = step;
        fighter->SetAction(kStoryStand);
    }
};

// From the stand with the opponent up each pattern declares (770 leaves it at step 1) and
// then: the pillars jump and raise the traps, 710 turning into the stage walls 711, which rise
// round after round until a hit; the flight 720 comes again and again; the hovering stones
// 730 and 731 turn into each other; the leaping quakes run 740, 741, 742 and start over.
TEST_F(CraddaStorySteps, EachPatternRunsItsStepsInTurn) {
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {0, {kStoryDeclaration, kStoryJump, kStoryPillars, kStoryStageWalls}},
        {5, {kStoryDeclaration, kStoryWhirlFlight, kStoryWhirlFlight, kStoryWhirlFlight}},
        {9,
         {kStoryDeclaration, kStoryHoverStones, kStoryHoverStonesLow, kStoryHoverStones,
          kStoryHoverStonesLow}},
        {13, {kStoryDeclaration, kStoryLeap, kStoryLeaps, kStoryLastLeap, kStoryLeap, kStoryLeaps}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<std::int16_t> started =
            PatternActionsInTurn(c.pattern, kStoryStand, c.actions.size());
        // The jump's direction is its draw's (the table below): any of the three is the jump.
        for (std::int16_t& action : started) {
            if (action == kStoryJumpForward || action == kStoryJumpBack) action = kStoryJump;
        }
        EXPECT_EQ(started, c.actions);
    }
}

// A hit on a declared pattern: the pillars and the final pattern go back to step
// random(2) + 1, the pillars with the story timer at 600 and the final pattern at 180; the
// flight, the stones and the quakes go back to step 1 with the timer at 180.
TEST_F(CraddaStorySteps, AHitSendsThePatternBackToItsStep) {
    struct Case {
        std::uint16_t pattern;
        std::uint32_t draw;  // the random(2), where the pattern draws one
        std::int16_t step;
        std::int16_t timer;
    };
    const Case cases[] = {
        {0, 0, 1, 600},        {2, 1, 2, 600},        {17, 0, 1, 180},        {19, 1, 2, 180},
        {5, kAnyDraw, 1, 180}, {9, kAnyDraw, 1, 180}, {14, kAnyDraw, 1, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " draw " << c.draw);
        DeclaredAtStep(c.pattern, 1, 2);
        fighter->SetAction(50);
        Seed(SeedForDraws({{2, c.draw}}));
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->aiStep(), c.step);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
    }
}

// The pillar pattern's jump at step 1 is the shared jump toward the middle of the stage (its
// table of draws is the shared jump's): at random(16) - 2 along the facing toward x 640, at
// 2 - random(16) away from it, random(6) + 10 up under gravity random(15) / 100 + 0.35; then
// step 2.
TEST_F(CraddaStorySteps, ThePillarPatternsJumpGoesByItsDraws) {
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
        {"outward at -5", 300, 100, {{16, 7}, {6, 2}, {15, 7}}, kStoryJumpBack, {-5, 12, 0.42f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeclaredAtStep(0, 1, 1);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        Seed(SeedForDraws(c.draws));
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, c.action);
        ExpectStoryLaunch(c.launch);
        EXPECT_EQ(fighter->aiStep(), 2);
    }
}

// In the glide or the barrage, once her health is down to three quarters, a rock rises under
// the opponent and the next waits 600, 360, 270 or 180 frames by difficulty, a third of that
// at a quarter of her health or less and two thirds at a half or less (cut to whole frames).
TEST_F(CraddaStorySteps, TheFinalPatternsRocksComeSoonerByDifficultyAndHealth) {
    struct Case {
        std::uint32_t difficulty;
        std::int32_t hp;  // of 1000
        bool rock;
        std::int16_t wait;
    };
    const Case cases[] = {
        {0, 760, false, 0},  {0, 750, true, 600}, {1, 750, true, 360},
        {2, 501, true, 270}, {3, 750, true, 180}, {3, 500, true, 118},
        {1, 251, true, 237}, {1, 250, true, 118}, {2, 100, true, 89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " hp " << c.hp);
        DeclaredAtStep(17, c.difficulty, 1);
        fighter->SetAction(kStoryGlide);
        fighter->maxHp = 1000;
        fighter->hp = c.hp;
        fighter->displayNumber = 60;
        fighter->aiTimer() = 1;  // the program counts it down to 0 first
        fighter->ReadBattleInput();
        EXPECT_EQ(!Objects(*fighter, kObjectRisingRock).empty(), c.rock);
        EXPECT_EQ(fighter->aiTimer(), c.wait);
    }
}

}  // namespace cradda_story_steps_test_local
}  // namespace
