// The scene steps the modules' event tables share: the jump into a scene, the drop in front
// of the opponent, the wait for the story stand and the weather with its aura.
#include "battle/character/scene_script_steps.h"

#include "common_action_fixture.h"

namespace {
namespace scene_script_steps_test_local {

class SceneScriptStepsTest : public CommonActionFixture {};

TEST_F(SceneScriptStepsTest, AJumpPlacesLaunchesAndFacesRight) {
    fighter->facing = -1;
    EXPECT_FALSE(JumpIntoScene(*fighter, {100.0f, 2.0f, 6.0f, 15.0f, 0.5f, 795}));
    EXPECT_EQ(fighter->action, 795);
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    EXPECT_FLOAT_EQ(fighter->y, 2.0f);
    EXPECT_EQ(fighter->facing, 1);
    EXPECT_FLOAT_EQ(fighter->vx, 6.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 15.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
}

// An entrance starts its action first, so its own set-up cannot undo the placing and the
// launch; the facing is kept.
TEST_F(SceneScriptStepsTest, AnEntranceEntersThenPlacesAndLaunches) {
    fighter->facing = -1;
    fighter->vx = 9.0f;
    EXPECT_FALSE(EnterScene(*fighter, {790, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f}));
    EXPECT_EQ(fighter->action, 790);
    EXPECT_FLOAT_EQ(fighter->x, 70.0f);
    EXPECT_FLOAT_EQ(fighter->y, 240.0f);
    EXPECT_EQ(fighter->facing, -1);
    EXPECT_FLOAT_EQ(fighter->vx, 15.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
}

// 250 ahead of the opponent along its facing, facing it, whichever way it looks.
TEST_F(SceneScriptStepsTest, TheDropLandsInFrontOfTheOpponentFacingIt) {
    struct Case {
        float opponentX;
        std::int8_t opponentFacing;
        float x;
        std::int8_t facing;
    };
    for (const Case& c : {Case{700.0f, -1, 450.0f, 1}, Case{300.0f, 1, 550.0f, -1}}) {
        opponent->x = c.opponentX;
        opponent->facing = c.opponentFacing;
        EXPECT_FALSE(DropBeforeOpponent(*fighter));
        EXPECT_EQ(fighter->action, 795);
        EXPECT_FLOAT_EQ(fighter->x, c.x);
        EXPECT_FLOAT_EQ(fighter->y, 960.0f);
        EXPECT_EQ(fighter->facing, c.facing);
    }
}

TEST_F(SceneScriptStepsTest, TheWaitHoldsUntilTheStoryStandAndTheAuraRunsOnlyWhenAsked) {
    fighter->SetAction(0);
    EXPECT_TRUE(WaitForStoryStand(*fighter));
    fighter->SetAction(700);
    EXPECT_FALSE(WaitForStoryStand(*fighter));

    EXPECT_FALSE(ShowSceneWeather(*fighter, 12, false));
    EXPECT_EQ(fighter->driftEmission, 0);
    fighter->driftEmitTimer = 7;
    EXPECT_FALSE(ShowSceneWeather(*fighter, 12, true));
    EXPECT_EQ(fighter->driftEmission, 1);
    EXPECT_EQ(fighter->driftEmitTimer, 0);
    EXPECT_EQ(fighter->driftEmitDuration, 180);
}

}  // namespace scene_script_steps_test_local
}  // namespace
