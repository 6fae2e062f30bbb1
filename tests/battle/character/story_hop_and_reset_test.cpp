// The story hop toward the stage centre and the shared round reset of a module with one word
// of its own.
#include "battle/character/module_round_reset.h"
#include "battle/character/story_hop.h"
#include "common_action_fixture.h"
#include "engine/core/random.h"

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
