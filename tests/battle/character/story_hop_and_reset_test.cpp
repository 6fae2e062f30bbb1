// The story hop and the story jump toward the stage centre, and the shared round reset of a
// module with one word of its own.
#include "battle/character/module_round_reset.h"
#include "battle/character/story_hop.h"
#include "common_action_fixture.h"
#include "engine/core/random.h"
#include "fighters/common/seed_for_draws.h"

namespace {
namespace story_hop_and_reset_test_local {

using StoryHopTest = CommonActionFixture;

// Whatever side of the centre the fighter stands on, and whichever way the opponent makes
// it face, the hop heads for x 640; the speed is drawn before the rise.
TEST_F(StoryHopTest, TheHopHeadsForTheCentreWithItsDrawsInOrder) {
    struct Case {
        float x;
        float opponentX;
        float towardCentre;  // the sign of the stored speed
    };
    const Case cases[] = {{300.0f, 800.0f, 1.0f},
                          {300.0f, 100.0f, -1.0f},
                          {900.0f, 400.0f, 1.0f},
                          {900.0f, 1100.0f, -1.0f},
                          {640.0f, 100.0f, 1.0f}};
    const StoryHop hop{8.0f, 8, 7.0f, 0.5f};
    std::uint32_t seed = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.opponentX);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        SeedRandom(seed);
        const float speed = 8.0f + static_cast<float>(RandomInt(8));
        const float rise = static_cast<float>(RandomInt(50)) * 0.1f + 7.0f;
        SeedRandom(seed++);
        HopTowardCentre(*fighter, hop);
        EXPECT_EQ(fighter->facing, c.opponentX > c.x ? 1 : -1);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, c.towardCentre * speed);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, rise);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.5f);
        EXPECT_EQ(fighter->action, 701);
        // Toward the centre in world terms.
        const float worldVx = fighter->facing * fighter->storyJumpVelocityX;
        if (c.x != 640.0f) {
            EXPECT_EQ(worldVx > 0.0f, c.x < 640.0f);
        }
    }
}

// Turned to the opponent first: with the centre (x 640) ahead, or under it, the jump leaves
// at random(16) - 2 along the facing, else at 2 - random(16); random(6) + 10 up under gravity
// random(15) / 100 + 0.35. At 5 or more it is the forward jump 702, at -5 or less the back jump
// 703, else the jump 701.
TEST_F(StoryHopTest, TheJumpGoesTowardTheCentreByItsDraws) {
    struct Case {
        const char* name;
        float x;
        float opponentX;
        std::vector<WantedDraw> draws;
        std::int16_t action;
        float vx;
        float vy;
        float gravity;
    };
    const Case cases[] = {
        {"inward at 5", 480, 800, {{16, 7}, {6, 0}, {15, 0}}, 702, 5, 10, 0.35f},
        {"inward at 4", 480, 800, {{16, 6}, {6, 5}, {15, 14}}, 701, 4, 15, 0.49f},
        {"inward at -2", 480, 800, {{16, 0}, {6, 4}, {15, 2}}, 701, -2, 14, 0.37f},
        {"at 640, right", 640, 1000, {{16, 15}, {6, 1}, {15, 3}}, 702, 13, 11, 0.38f},
        {"at 640, left", 640, 300, {{16, 9}, {6, 2}, {15, 5}}, 702, 7, 12, 0.4f},
        {"outward at -5", 641, 1000, {{16, 7}, {6, 3}, {15, 7}}, 703, -5, 13, 0.42f},
        {"outward at -4", 300, 100, {{16, 6}, {6, 0}, {15, 1}}, 701, -4, 10, 0.36f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter->SetAction(700);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        SeedRandom(SeedForDraws(c.draws));
        JumpTowardCentre(*fighter);
        EXPECT_EQ(fighter->facing, c.opponentX > c.x ? 1 : -1);
        EXPECT_EQ(fighter->action, c.action);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, c.vx);
        EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, c.vy);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, c.gravity);
    }
}

TEST_F(StoryHopTest, TheSharedRoundResetClearsTheModulesWordAndSetsTheShadow) {
    std::int32_t ownWord = 180;
    fighter->shadowOffset = 4.0f;
    fighter->hp = 5;
    fighter->actionCounters[2] = 9;
    ResetRoundWithOwnWord(*fighter, ownWord);
    EXPECT_EQ(ownWord, 0);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
    EXPECT_EQ(fighter->actionCounters[2], 0);  // the framework's reset ran
    EXPECT_EQ(fighter->hp, fighter->maxHp);
}

}  // namespace story_hop_and_reset_test_local
}  // namespace
