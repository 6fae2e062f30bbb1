// The operations every module's object code calls: steering, graze and clash counting, the
// owner-hit test, following, landing, the hue colour and the ellipse point.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/collision/hit_result.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_battle.h"
#include "effects/battle_effects.h"

namespace {

constexpr std::int16_t kPlainObject = DummyFighter::kProjectileAction;

// Starts each test with a reset floor table and a motionless object at (400, 100). The destructor
// clears the battle effects, because the owner-hit test installs a manager in global state that
// would otherwise reach later tests.
class SharedObjectOperationsTest : public CommonObjectBattle {
  protected:
    SharedObjectOperationsTest() {
        ResetFloorTable();
        object_ = Create(kPlainObject, 400.0f, 100.0f, {0, 0});
        object_->vx = 0.0f;
    }
    ~SharedObjectOperationsTest() override { SetBattleEffects(nullptr); }

    std::uint32_t Rgb() const { return object_->color & 0xFFFFFFu; }

    CharacterObjectExBase* object_ = nullptr;
};

TEST_F(SharedObjectOperationsTest, TurnTowardTargetStepsAtMostTheMaximum) {
    // The opponent stands at (880, 0): seen from (400, 100) with the aim 100 above its feet,
    // straight ahead.
    object_->params[0] = 30.0f;
    // The arguments are an offset in degrees, the largest step and the aim's height above the
    // target's feet. params[0] holds the heading, so 30 moves 2 degrees toward 0 and becomes 28.
    object_->TurnTowardTarget(0.0f, 2.0f, 100.0f);
    EXPECT_EQ(object_->params[0], 28.0f);
    object_->TurnTowardTarget(0.0f, 180.0f, 100.0f);
    EXPECT_EQ(object_->params[0], 0.0f);
    // Above the object the aim is -90 (y up, the heading's 90 points down); an offset adds.
    opponent_->x = 400.0f;
    opponent_->y = 300.0f;
    object_->TurnTowardTarget(10.0f, 180.0f, 0.0f);
    EXPECT_FLOAT_EQ(object_->params[0], -80.0f);
    // The shorter way round: from 170 to -170 is +20, not -340.
    object_->params[0] = 170.0f;
    opponent_->x = 0.0f;
    // Puts the opponent 400 to the left and about 70.5 higher, which is a heading of -170. The 20
    // degree turn is then cut to the 5 degree maximum, giving 175.
    opponent_->y = 100.0f + 400.0f * std::tan(10.0f * 3.14159265f / 180.0f);
    object_->TurnTowardTarget(0.0f, 5.0f, 0.0f);
    EXPECT_EQ(object_->params[0], 175.0f);
}

TEST_F(SharedObjectOperationsTest, GrazeAndClashLimitsSpendTheObject) {
    // No limit: every graze re-arms.
    for (int i = 0; i < 5; ++i) {
        object_->hitResult = kHitGrazed;
        object_->hitsLeft = 0;
        // A limit of 0 means unlimited: the call clears the result and gives the object one hit
        // again.
        EXPECT_FALSE(object_->CheckGrazed(0));
        EXPECT_EQ(object_->hitsLeft, 1);
        EXPECT_EQ(object_->hitResult, kHitNone);
    }
    // Starts the limited run from a known count. With a limit of 3 the first two grazes re-arm and
    // the third returns true, leaving hitResult as it was.
    object_->grazedCount = 0;
    object_->hitResult = kHitGrazed;
    EXPECT_FALSE(object_->CheckGrazed(3));
    object_->hitResult = kHitGrazed;
    EXPECT_FALSE(object_->CheckGrazed(3));
    object_->hitResult = kHitGrazed;
    EXPECT_TRUE(object_->CheckGrazed(3));
    EXPECT_EQ(object_->hitResult, kHitGrazed);
    // A result other than a graze returns false, even though the count is already past this limit
    // of 1.
    object_->hitResult = kHitStaggered;
    EXPECT_FALSE(object_->CheckGrazed(1));

    object_->hitsLeft = 0;
    object_->hitResult = kHitSurvivedClash;
    EXPECT_FALSE(object_->CheckBulletClash(2));
    EXPECT_EQ(object_->hitsLeft, 1);
    object_->hitResult = kHitSurvivedClash;
    EXPECT_TRUE(object_->CheckBulletClash(2));
    // Destruction in a clash ends the object whatever the limit, and drops the hits it still had
    // from 3 to 0.
    object_->hitsLeft = 3;
    object_->hitResult = kHitDestroyedInClash;
    EXPECT_TRUE(object_->CheckBulletClash(0));
    EXPECT_EQ(object_->hitsLeft, 0);
}

TEST_F(SharedObjectOperationsTest, OwnerHitTestsTheReactionRangeOfItsMode) {
    SetBattleEffects(std::make_unique<CEffectManager<EffectObject>>());
    struct Case {
        std::int32_t mode;
        std::int16_t ownerAction;
        bool hit;
    };
    // Mode 0 accepts actions from 50 or a little later: 49 fails, 60 and 149 pass. Mode 1 rejects
    // 60 and 150 but accepts 80, and mode 2 rejects that same 80.
    const Case cases[] = {{1, 60, false}, {1, 80, true},   {0, 60, true}, {0, 49, false},
                          {0, 149, true}, {1, 150, false}, {2, 80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " action " << c.ownerAction);
        // Effects left by the previous case would add to the count; a hit must leave exactly the 2
        // + 3 asked for in the call.
        GetBattleEffects()->ReleaseAll();
        fighter_->action = c.ownerAction;
        EXPECT_EQ(object_->CheckOwnerHit(c.mode, 2, 3), c.hit);
        EXPECT_EQ(GetBattleEffects()->live.size(), c.hit ? 5u : 0u);
    }
}

TEST_F(SharedObjectOperationsTest, AnObjectDiesOffTheStageAndLivesOnItsEdges) {
    struct Case {
        float x;
        float y;
        bool dies;
    };
    // The bounds are inclusive, x from -100 to 1380 and y from -100 to 1000, so half a unit beyond
    // a side is enough to die. Presetting alive to 2 makes the written 1 visible.
    for (const Case c :
         {Case{1380.0f, 1000.0f, false}, Case{-100.0f, -100.0f, false}, Case{1380.5f, 0.0f, true},
          Case{-100.5f, 0.0f, true}, Case{640.0f, 1000.5f, true}, Case{640.0f, -100.5f, true}}) {
        object_->x = c.x;
        object_->y = c.y;
        object_->alive = 2;
        EXPECT_EQ(object_kit::DiesOffStage(*object_), c.dies) << c.x << " " << c.y;
        EXPECT_EQ(object_->alive, c.dies ? 1 : 2) << c.x << " " << c.y;
    }
}

TEST_F(SharedObjectOperationsTest, AnEndlessObjectDiesFarOffTheStageOrAfterItsLifetime) {
    struct Case {
        float x;
        std::int32_t partTicks;
        bool dies;
    };
    // The last tick count that still lives; reaching kLoopingPartLifetime itself kills the object,
    // even in the middle of the stage.
    constexpr std::int32_t kLast = object_kit::kLoopingPartLifetime - 1;
    for (const Case c :
         {Case{-400.0f, kLast, false}, Case{1680.0f, 0, false}, Case{-400.5f, 0, true},
          Case{1680.5f, 0, true}, Case{640.0f, object_kit::kLoopingPartLifetime, true}}) {
        object_->x = c.x;
        object_->y = 5000.0f;  // no test of height: only the far sides count
        object_->partTicks = c.partTicks;
        object_->alive = 2;
        EXPECT_EQ(object_kit::DiesFarOffStageOrOld(*object_), c.dies) << c.x << " " << c.partTicks;
        EXPECT_EQ(object_->alive, c.dies ? 1 : 2) << c.x << " " << c.partTicks;
    }
}

TEST_F(SharedObjectOperationsTest, FollowOwnerAndLanding) {
    fighter_->x = 400.0f;
    fighter_->y = 0.0f;
    fighter_->facing = -1;
    // The x offset is multiplied by the owner's facing: 400 + 30 * -1 = 370. The y offset is added
    // as it is.
    object_->FollowOwner(30, 50);
    EXPECT_EQ(object_->x, 370.0f);
    EXPECT_EQ(object_->y, 50.0f);
    EXPECT_EQ(object_->facing, -1);

    object_->y = 0.0f;
    object_->vy = 0.0f;
    EXPECT_FALSE(object_->IsLanding());
    object_->vy = -1.0f;
    EXPECT_TRUE(object_->IsLanding());
    object_->y = 0.5f;
    EXPECT_FALSE(object_->IsLanding());
    // Landing needs a falling object at or below the floor under its x. The object is at x 370,
    // inside this raised span, so a height of 0.5 is now below the floor at 10.
    SetFloorHeight(300.0f, 500.0f, 10.0f);
    EXPECT_TRUE(object_->IsLanding());
}

TEST_F(SharedObjectOperationsTest, HueColourKeepsAlphaAndWrapsAnyHue) {
    struct Case {
        std::int32_t hue;
        std::uint32_t rgb;
    };
    // Channels are truncated, not rounded: hue 30 gives 127.5, stored as 0x7F, and 359 gives 4.25,
    // stored as 4. Hue -420 needs two full turns added to reach 300, so a single correction would
    // not do.
    const Case cases[] = {{0, 0xFF0000},    {30, 0xFF7F00},  {60, 0xFFFF00},  {420, 0xFFFF00},
                          {150, 0x00FF7F},  {240, 0x0000FF}, {330, 0xFF007F}, {-60, 0xFF00FF},
                          {-420, 0xFF00FF}, {-30, 0xFF007F}, {359, 0xFF0004}};
    object_->color = 0x80000000u;
    for (const Case& c : cases) {
        object_->SetHueColor(c.hue);
        EXPECT_EQ(Rgb(), c.rgb) << "hue " << c.hue;
        EXPECT_EQ(object_->color >> 24, 0x80u);
    }
}

TEST_F(SharedObjectOperationsTest, EllipsePointIsTurnedAndStretched) {
    object_->SetPolarFromEllipse(0.0f, 10.0f, 90.0f, 1.0f, 1.0f);
    EXPECT_NEAR(object_->polarAngle, -90.0f, 0.01f);
    EXPECT_NEAR(object_->polarLength, 10.0f, 0.001f);
    // At angle 90 the point is (0, 10); stretching by 3 and 0.5 makes it (0, 5), so the length
    // halves and the angle stays.
    object_->SetPolarFromEllipse(90.0f, 10.0f, 0.0f, 3.0f, 0.5f);
    EXPECT_NEAR(object_->polarAngle, 90.0f, 0.01f);
    EXPECT_NEAR(object_->polarLength, 5.0f, 0.001f);
}

TEST_F(SharedObjectOperationsTest, DarkeningFadeLowersOnlyTheNamedBytesAndDiesBelowTheStep) {
    object_->color = 0x80C81E64u;  // alpha 128, red 200, green 30, blue 100
    // The mask picks the colour bytes to lower, while alpha falls by the step regardless. Here
    // 0x80 - 40 = 0x58, 0xC8 - 40 = 0xA0 and 0x64 - 40 = 0x3C.
    EXPECT_FALSE(object_kit::FadeOutDarkening(*object_, 40, 0x00FF00FFu));
    EXPECT_EQ(object_->color, 0x58A01E3Cu) << "alpha, red and blue fall; green stays";
    // Green goes from 30 to -10, stored as 0xF6, and the borrow must not reach red, which stays
    // 0xA0.
    EXPECT_FALSE(object_kit::FadeOutDarkening(*object_, 40, 0x0000FF00u));
    EXPECT_EQ(object_->color, 0x30A0F63Cu) << "green wraps below 0";
    object_->alive = 1;
    // Alpha is 48 by now, less than the step of 49, so the object dies before a byte is written.
    EXPECT_TRUE(object_kit::FadeOutDarkening(*object_, 49, 0x00FF0000u));
    EXPECT_EQ(object_->alive, 0);
    EXPECT_EQ(object_->color, 0x30A0F63Cu) << "a dying object keeps its colour";
}

}  // namespace
