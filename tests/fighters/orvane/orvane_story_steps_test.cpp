// Orvane's story program on scripted draws: the walks of the walking pattern (8-11) and the
// jump that follows them, which the barrage pattern (12-15) takes too.
#include "fighters/common/seed_for_draws.h"
#include "fighters/orvane/orvane_fixture.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_story.h"

namespace {
namespace orvane_story_steps_test_local {

using namespace orvane;

constexpr std::int16_t kStoryHopForward = 702;

class OrvaneStorySteps : public OrvaneFixture {
  protected:
    // Pattern `pattern`, declared, idle at `step` at `x` with the opponent at `opponentX`,
    // the summoning far off; one call of the story program under a seed whose draws are
    // `draws`.
    void CallAt(std::uint16_t pattern, std::int16_t step, float x, float opponentX,
                const std::vector<WantedDraw>& draws) {
        Reset();
        MakeStory({pattern}, 1);
        fighter->cardDeclared = 1;
        fighter->SetAction(kStoryStance);
        fighter->aiStep() = step;
        fighter->storyTimerB = 1000;
        fighter->x = x;
        opponent->x = opponentX;
        Seed(SeedForDraws(draws));
        fighter->UpdateStoryAI();
    }
};

// Step 1 turns to the opponent and walks for random(30) + 30 frames: forward at 5 with the
// stage edge behind (facing right left of 180, facing left right of 1100), else back at -4
// on a random(100) of at most 50 and forward at 4 above.
TEST_F(OrvaneStorySteps, TheWalksGoByTheirDraws) {
    struct Case {
        const char* name;
        float x;
        float opponentX;
        std::vector<WantedDraw> draws;
        std::int16_t action;
        float speed;
        std::int16_t timer;
    };
    const Case cases[] = {
        {"back at 50", 480, 800, {{100, 50}, {30, 0}}, kStoryBackWalk, -4, 30},
        {"forward at 51", 480, 800, {{100, 51}, {30, 29}}, kStoryWalk, 4, 59},
        {"edge behind, right", 179, 800, {{30, 5}}, kStoryWalk, 5, 35},
        {"edge behind, left", 1101, 300, {{30, 9}}, kStoryWalk, 5, 39},
        {"edge not behind", 180, 800, {{100, 0}, {30, 0}}, kStoryBackWalk, -4, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallAt(9, 1, c.x, c.opponentX, c.draws);
        EXPECT_EQ(fighter->action, c.action);
        const float speed =
            c.action == kStoryWalk ? fighter->storyWalkSpeed : fighter->storyRunSpeed;
        EXPECT_FLOAT_EQ(speed, c.speed);
        EXPECT_EQ(fighter->aiTimer(), c.timer);
    }
}

// Step 2 turns to the opponent and jumps on a choice of random(3): 0 on the far half of the
// stage in its facing hops back (703) at -(random(3) + 6) and random(4) + 8 up; 0 elsewhere
// and 1 hop forward (702), the rise drawn before the speed; 2 turns toward the middle first.
// The gravity is 0.2 in the walking pattern and 0.3 in the barrage pattern.
TEST_F(OrvaneStorySteps, TheJumpGoesByItsChoice) {
    struct Jump {
        std::int16_t action;
        std::int8_t facing;
        float vx;
        float vy;
        float gravity;
    };
    struct Case {
        const char* name;
        std::uint16_t pattern;
        float x;
        float opponentX;
        std::vector<WantedDraw> draws;
        Jump jump;
    };
    const Case cases[] = {
        {"0, far half", 8, 900, 1000, {{3, 0}, {3, 1}, {4, 2}}, {kStoryHopBack, 1, -7, 10, 0.2f}},
        {"0, at 640", 9, 640, 300, {{3, 0}, {3, 2}, {4, 0}}, {kStoryHopBack, -1, -8, 8, 0.2f}},
        {"0, near half",
         10,
         480,
         800,
         {{3, 0}, {4, 3}, {3, 0}},
         {kStoryHopForward, 1, 6, 11, 0.2f}},
        {"1, far half", 11, 900, 1000, {{3, 1}, {4, 0}, {3, 2}}, {kStoryHopForward, 1, 8, 8, 0.2f}},
        {"2, far half",
         8,
         900,
         1000,
         {{3, 2}, {3, 2}, {4, 3}},
         {kStoryHopForward, -1, 8, 11, 0.2f}},
        {"2, at 640", 9, 640, 300, {{3, 2}, {3, 1}, {4, 1}}, {kStoryHopForward, 1, 7, 9, 0.2f}},
        {"barrage", 13, 900, 1000, {{3, 0}, {3, 0}, {4, 0}}, {kStoryHopBack, 1, -6, 8, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallAt(c.pattern, 2, c.x, c.opponentX, c.draws);
        EXPECT_EQ(fighter->action, c.jump.action);
        EXPECT_EQ(fighter->facing, c.jump.facing);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, c.jump.vx);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, c.jump.vy);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, c.jump.gravity);
        EXPECT_EQ(fighter->aiStep(), 1);
    }
}

}  // namespace orvane_story_steps_test_local
}  // namespace
