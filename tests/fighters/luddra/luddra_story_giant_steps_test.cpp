// Luddra's giant pattern (8-11) step by step: from each step of the program, the draws that
// choose the giant's walk, its jump at the opponent and which blow it strikes with.
#include "fighters/common/seed_for_draws.h"
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_giant_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_giant_steps_test_local {

using namespace luddra;

class LuddraGiantSteps : public LuddraFixture {};

// Step 2 (the stance, timer run out) walks on a random(100) below 50 for random(60) + 60
// frames, else jumps at the opponent; step 3 (the walk's time up) stops and jumps on one of
// at most 20, else goes to the blow; step 4 (landed) walks again on one below 20, else strikes
// at once; the blow (step 5) is the high C (part 9) at an opponent 200 or more up and within
// 350 on one of at most 80, else the A (part 7), and the program goes back to step 2.
TEST_F(LuddraGiantSteps, EachStepChoosesAtItsOdds) {
    struct Outcome {
        std::int16_t part;
        std::int16_t step;
        std::int16_t timer;  // -1: not looked at
    };
    struct Case {
        const char* name;
        std::int16_t step;
        std::int16_t part;
        float opponentX;  // the fighter stands at 480
        float opponentY;
        std::vector<WantedDraw> draws;
        Outcome want;
    };
    const Case cases[] = {
        {"stance, 0", 2, kGiantStance, 800, 0, {{100, 0}, {60, 0}}, {kGiantWalk, 3, 60}},
        {"stance, 49", 2, kGiantStance, 800, 0, {{100, 49}, {60, 59}}, {kGiantWalk, 3, 119}},
        {"stance, 50", 2, kGiantStance, 800, 0, {{100, 50}}, {kGiantJumpCrouch, 4, -1}},
        {"stance, 99", 2, kGiantStance, 800, 0, {{100, 99}}, {kGiantJumpCrouch, 4, -1}},
        {"walk, 20", 3, kGiantWalk, 800, 0, {{100, 20}}, {kGiantJumpCrouch, 4, -1}},
        {"walk, 21", 3, kGiantWalk, 800, 0, {{100, 21}}, {kGiantStance, 5, -1}},
        {"landed, 19", 4, kGiantStance, 800, 0, {{100, 19}, {60, 30}}, {kGiantWalk, 3, 90}},
        {"landed, 20", 4, kGiantStance, 800, 0, {{100, 20}}, {kGiantAttackA, 2, -1}},
        {"high, near, at 80", 5, kGiantStance, 830, 200, {{100, 80}}, {kGiantAttackC, 2, -1}},
        {"high, near, at 81", 5, kGiantStance, 830, 200, {{100, 81}}, {kGiantAttackA, 2, -1}},
        {"too low", 5, kGiantStance, 830, 199, {{100, 0}}, {kGiantAttackA, 2, -1}},
        {"too far", 5, kGiantStance, 831, 200, {{100, 0}}, {kGiantAttackA, 2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        MakeStory({9}, 1);
        fighter->cardDeclared = 1;
        fighter->SetActionAtPart(kStoryGiant, c.part);
        fighter->x = 480.0f;
        opponent->x = c.opponentX;
        opponent->y = c.opponentY;
        fighter->aiStep() = c.step;
        fighter->aiTimer() = 0;
        Seed(SeedForDraws(c.draws));
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->part, c.want.part);
        EXPECT_EQ(fighter->aiStep(), c.want.step);
        if (c.want.timer >= 0) {
            EXPECT_EQ(fighter->aiTimer(), c.want.timer);
        }
    }
}

}  // namespace luddra_story_giant_steps_test_local
}  // namespace
