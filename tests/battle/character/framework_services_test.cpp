// Framework services the fighter modules call that no other test reaches by name: the wall
// test, starting skills and jump cancels, the level of an action.
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "common_action_fixture.h"

namespace {
namespace framework_services_test_local {

using FrameworkServices = CommonActionFixture;

TEST_F(FrameworkServices, TheWallTestReachesFortyUnitsFromEitherEdge) {
    struct Case {
        float x;
        int wall;
    };
    for (const Case c : {Case{0.0f, 1}, Case{40.0f, 1}, Case{40.5f, 0}, Case{640.0f, 0},
                         Case{1239.5f, 0}, Case{1240.0f, -1}, Case{1300.0f, -1}}) {
        fighter->x = c.x;
        EXPECT_EQ(fighter->CheckWall(), c.wall) << c.x;
    }
}

// The stick up starts the high jump the stick points to along the facing, whichever way
// the fighter faces; without it nothing starts.
TEST_F(FrameworkServices, AJumpCancelTakesTheHighJumpTheStickPointsTo) {
    struct Case {
        std::int8_t facing;
        std::int32_t stickX;
        std::int32_t stickY;
        std::int16_t started;  // -1: none
    };
    const Case cases[] = {{1, 1, -1, 209},   {1, -1, -1, 210}, {1, 0, -1, 208}, {-1, 1, -1, 210},
                          {-1, -1, -1, 209}, {1, 1, 0, -1},    {1, 0, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.facing} << " " << c.stickX << " " << c.stickY);
        fighter->SetAction(0);
        fighter->facing = c.facing;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        EXPECT_EQ(fighter->TryJumpCancel(), c.started >= 0);
        EXPECT_EQ(fighter->action, c.started >= 0 ? c.started : 0);
    }
}

// A skill needs one orb of spirit and either no attack or an attack that made contact other
// than a clash.
TEST_F(FrameworkServices, ASkillStartsWithAnOrbOfSpiritOutOfNeutralOrAfterContact) {
    struct Case {
        std::int16_t spirit;
        std::int16_t action;
        std::int32_t hitResult;
        bool allowed;
    };
    const Case cases[] = {{200, 0, 0, true},    {199, 0, 0, false},  {200, 300, 0, false},
                          {200, 300, 1, true},  {200, 300, 2, true}, {200, 300, 3, false},
                          {1000, 500, 6, true}, {199, 300, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spirit << " " << c.action << " " << c.hitResult);
        fighter->spirit = c.spirit;
        fighter->action = c.action;
        fighter->hitResult = c.hitResult;
        EXPECT_EQ(fighter->CanStartSkill(), c.allowed);
    }
}

TEST_F(FrameworkServices, AnActionsLevelIsItsFirstPartsAndAMissingActionHasNone) {
    const CharacterSequence* stand = fighter->FindSequence(0);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(fighter->GetActionLevel(0), static_cast<std::int16_t>(stand->level));
    EXPECT_EQ(fighter->GetActionLevel(-5), -1);
}

TEST_F(FrameworkServices, FullHealthAndAClearedPressBufferStartAgainFromNothing) {
    fighter->maxHp = 7000;
    fighter->hp = 12;
    fighter->RestoreFullHealth();
    EXPECT_EQ(fighter->hp, 7000);
    fighter->pressBufferTimer = 6;
    fighter->pressBuffer.pressed[0] = 1;
    fighter->ClearBufferedInput();
    EXPECT_EQ(fighter->pressBufferTimer, 0);
    EXPECT_EQ(fighter->pressBuffer.pressed[0], 0);
}

// Fighters and their objects read the stage floor under their own x.
TEST_F(FrameworkServices, TheFloorUnderAnObjectIsTheStagesAtItsX) {
    SetFloorHeight(600.0f, 700.0f, 40.0f);
    struct Case {
        float x;
        float y;
        float floor;
        bool onFloor;
    };
    for (const Case c : {Case{500.0f, 0.0f, 0.0f, true}, Case{500.0f, 1.0f, 0.0f, false},
                         Case{650.0f, 40.0f, 40.0f, true}, Case{650.0f, 20.0f, 40.0f, true},
                         Case{650.0f, 41.0f, 40.0f, false}}) {
        fighter->x = c.x;
        fighter->y = c.y;
        EXPECT_FLOAT_EQ(fighter->GetFloorHeight(), c.floor) << c.x;
        EXPECT_EQ(fighter->IsOnFloor(), c.onFloor) << c.x << " " << c.y;
    }
}

TEST_F(FrameworkServices, TheStageAreaHoldsItsEdgesAndTakesItsBottomFromTheCaller) {
    struct Case {
        float x;
        float y;
        float bottom;
        bool inside;
    };
    for (const Case c :
         {Case{-100.0f, 1000.0f, -100.0f, true}, Case{1380.0f, -100.0f, -100.0f, true},
          Case{-100.5f, 0.0f, -100.0f, false}, Case{1380.5f, 0.0f, -100.0f, false},
          Case{640.0f, 1000.5f, -100.0f, false}, Case{640.0f, -100.5f, -100.0f, false},
          Case{640.0f, -150.0f, -160.0f, true}}) {
        fighter->x = c.x;
        fighter->y = c.y;
        EXPECT_EQ(object_kit::InsideStageArea(*fighter, c.bottom), c.inside) << c.x << " " << c.y;
    }
}

}  // namespace framework_services_test_local
}  // namespace
