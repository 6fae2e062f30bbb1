// Dovrak's story patterns step by step: the order in which each group starts its actions,
// and the draws that choose between them (the barrage's height, the jump's launch).
#include "fighters/common/seed_for_draws.h"
#include "fighters/dovrak/dovrak_fixture.h"
#include "fighters/dovrak/dovrak_story.h"
#include "support/story_steps_bench.h"

namespace {
namespace dovrak_story_steps_test_local {

using namespace dovrak;

class DovrakStorySteps : public StoryStepsBench<DovrakFixture> {};

// From the stand with the opponent up: the chains declare, then jump and throw the chains in
// turn; the drops declare, then drop and backflip in turn.
TEST_F(DovrakStorySteps, EachPatternRunsItsStepsInTurn) {
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {0, {kStoryDeclaration, kStoryJump, kStoryChains, kStoryJump, kStoryChains}},
        {3, {kStoryDeclaration, kStoryJump, kStoryChains, kStoryJump}},
        {4, {kStoryDeclaration, kStoryDrop, kStoryBackflip, kStoryDrop, kStoryBackflip}},
        {5, {kStoryDeclaration, kStoryDrop, kStoryBackflip, kStoryDrop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(PatternActionsInTurn(c.pattern, kStoryStand, c.actions.size()), c.actions);
    }
}

// The draws of one free frame at step 1 with the card declared: the barrage flies high
// (730) on a random(100) above 50 and low (731) otherwise; the chains' jump leaves at
// 15 - random(30) along the facing and 15 + random(4) up, under gravity 0.75.
TEST_F(DovrakStorySteps, TheDrawsChooseTheBarrageAndLaunchTheJump) {
    struct Case {
        const char* name;
        std::uint16_t pattern;
        std::vector<WantedDraw> draws;
        std::int16_t action;
        float ahead;  // the jump's launch, when the action is the jump
        float up;
    };
    const Case cases[] = {
        {"barrage at 50", 8, {{100, 50}}, kStoryBarrageLow, 0.0f, 0.0f},
        {"barrage at 51", 8, {{100, 51}}, kStoryBarrage, 0.0f, 0.0f},
        {"barrage at 0", 9, {{100, 0}}, kStoryBarrageLow, 0.0f, 0.0f},
        {"barrage at 99", 11, {{100, 99}}, kStoryBarrage, 0.0f, 0.0f},
        {"farthest jump ahead", 0, {{30, 0}, {4, 3}}, kStoryJump, 15.0f, 18.0f},
        {"farthest jump back", 2, {{30, 29}, {4, 0}}, kStoryJump, -14.0f, 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        MakeStory({c.pattern}, 1);
        fighter->storyFlag = 1;
        fighter->cardDeclared = 1;
        fighter->aiStep() = 1;
        fighter->SetAction(kStoryStand);
        Seed(SeedForDraws(c.draws));
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, c.action);
        if (fighter->action != kStoryJump) continue;
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, c.ahead);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, c.up);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.75f);
    }
}

}  // namespace dovrak_story_steps_test_local
}  // namespace
