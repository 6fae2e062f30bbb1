// Kestal's story program step by step: the order in which each pattern group starts its
// actions, the draws of its hop and of the attack after it, and the draw that picks the dash's
// star bombs.
#include "fighters/common/seed_for_draws.h"
#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_story.h"
#include "support/story_steps_bench.h"

namespace {
namespace kestal_story_steps_test_local {

using namespace kestal;

// The runner pattern's attack is one of two by its draw (a table of its own): either is the
// attack.
constexpr std::int16_t kAnyAttack = -1;

class KestalStorySteps : public StoryStepsBench<KestalFixture> {};

// From the story stand with the opponent up each pattern declares (770) and then: the blade
// lines 710 after each hop 701; the dash 720 whenever idle; the runner or the held blade after
// each hop; the turret 740, and once it has ended, the turret again.
TEST_F(KestalStorySteps, EachPatternRunsItsStepsInTurn) {
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {1, {kStoryDeclaration, kStoryHop, kStoryBladeLines, kStoryHop, kStoryBladeLines}},
        {6, {kStoryDeclaration, kStoryStarBombs, kStoryStarBombs, kStoryStarBombs}},
        {8, {kStoryDeclaration, kStoryHop, kAnyAttack, kStoryHop, kAnyAttack}},
        {15, {kStoryDeclaration, kStoryTurret, kStoryTurret}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<std::int16_t> started =
            PatternActionsInTurn(c.pattern, kStoryStand, c.actions.size());
        for (std::int16_t& action : started) {
            if (action == kStoryRunner || action == kStoryHeldBlade) action = kAnyAttack;
        }
        EXPECT_EQ(started, c.actions);
    }
}

// One call of the program with the card declared, idle at step 1 or 2: step 1 faces the
// opponent and hops (701) random(20) ahead, random(4) + 10 up under gravity 0.5, then step
// 2; step 2 faces it and starts the blade lines (0-3), or the held blade 731 on a random(100)
// of at most 50 and the runner 730 above (8-11), then step 1. With the opponent down, step 1
// waits and step 2 goes back to step 1.
TEST_F(KestalStorySteps, TheHopAndTheAttackGoByTheirDraws) {
    struct Hop {
        float ahead;
        float up;
    };
    struct Case {
        const char* name;
        std::uint16_t pattern;
        std::int16_t step;
        bool opponentDown;
        std::vector<WantedDraw> draws;
        std::int16_t action;
        std::int16_t stepAfter;
        Hop hop;  // when the action is the hop
    };
    const Case cases[] = {
        {"blades' hop, shortest", 0, 1, false, {{20, 0}, {4, 0}}, kStoryHop, 2, {0, 10}},
        {"runner's hop, longest", 9, 1, false, {{20, 19}, {4, 3}}, kStoryHop, 2, {19, 13}},
        {"hop, opponent down", 2, 1, true, {}, kStoryStand, 1, {}},
        {"blade lines", 3, 2, false, {}, kStoryBladeLines, 1, {}},
        {"held blade at 0", 8, 2, false, {{100, 0}}, kStoryHeldBlade, 1, {}},
        {"held blade at 50", 10, 2, false, {{100, 50}}, kStoryHeldBlade, 1, {}},
        {"runner at 51", 11, 2, false, {{100, 51}}, kStoryRunner, 1, {}},
        {"runner at 99", 9, 2, false, {{100, 99}}, kStoryRunner, 1, {}},
        {"attack, opponent down", 9, 2, true, {}, kStoryStand, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryAt(c.pattern, true, kStoryStand, c.step, 100);
        // Behind the fighter: the call turns it first.
        opponent->x = 200.0f;
        if (c.opponentDown) opponent->hp = 0;
        CallUnder(c.draws);
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_EQ(fighter->aiStep(), c.stepAfter);
        if (c.action != kStoryStand) {
            EXPECT_EQ(fighter->facing, -1);
        }
        if (c.action != kStoryHop) continue;
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, c.hop.ahead);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, c.hop.up);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.5f);
    }
}

// The dash 720 picks its variant as its part 1 begins: the star bombs (part 2) on a
// random(100) of at most 50, else the mine layer (part 1).
TEST_F(KestalStorySteps, TheDashPicksTheStarBombsAtItsOdds) {
    struct Case {
        std::uint32_t draw;
        std::int16_t part;
    };
    for (const Case& c : {Case{0, 2}, Case{50, 2}, Case{51, 1}, Case{99, 1}}) {
        SCOPED_TRACE(c.draw);
        Reset();
        fighter->SetAction(kStoryStarBombs);
        RunUnderDraws({{100, c.draw}}, [&] { return fighter->part >= 1; });
        EXPECT_EQ(fighter->part, c.part);
    }
}

}  // namespace kestal_story_steps_test_local
}  // namespace
