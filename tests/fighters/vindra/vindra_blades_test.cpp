// The blades of Vindra's normals: what turns them away, what ends them, the fan blade's one
// bounce (off the floor, or off an edge of the camera's view) and the slash that rides on an
// attack.
#include "effects/battle_camera.h"
#include "fighters/vindra/vindra_object.h"
#include "vindra_fixture.h"

namespace {
namespace vindra_blades_test_local {

using namespace vindra;

class VindraBlades : public VindraFixture {
  protected:
    // A blade of the fighter's at (x, y) with its parameters; its trail child is made too.
    VindraObject& Make(std::int16_t id, float x, float y, float angle, float speed,
                       float startPart = 0.0f) {
        const float params[3] = {angle, speed, startPart};
        CharacterObject* made = fighter->CreateObject(id, x, y, fighter->facing, 1, params, 3);
        return static_cast<VindraObject&>(*made);
    }
    bool Alive(const VindraObject& object) const {
        for (CharacterObject* live : Objects(*fighter, object.action)) {
            if (live == &object) return true;
        }
        return false;
    }
};

TEST_F(VindraBlades, WhatAFlyingBladeDoesAfterAContact) {
    struct Case {
        const char* name;
        std::int16_t id;
        std::int32_t result;
        bool alive;
        std::int16_t frame;  // where it is then
        bool turnedBack;     // flying back toward its thrower
    };
    const Case cases[] = {
        {"volley blade guarded", kObjectBlade, kHitGuarded, true, 2, true},
        {"volley blade grazed", kObjectBlade, kHitGrazed, true, 2, true},
        {"volley blade survived a clash", kObjectBlade, kHitSurvivedClash, true, 2, true},
        {"volley blade hit", kObjectBlade, kHitStaggered, true, 1, false},
        {"volley blade overpowered", kObjectBlade, kHitOverpoweredInClash, false, 0, false},
        {"spread blade guarded", kObjectSpreadBlade, kHitGuarded, true, 2, true},
        {"spread blade grazed flies on", kObjectSpreadBlade, kHitGrazed, true, 0, false},
        {"spread blade hit flies on", kObjectSpreadBlade, kHitStaggered, true, 0, false},
        {"spread blade overpowered", kObjectSpreadBlade, kHitOverpoweredInClash, false, 0, false},
        {"fan blade guarded", kObjectFanBlade, kHitGuarded, true, 1, true},
        {"fan blade hit without stagger", kObjectFanBlade, kHitNoStagger, true, 1, true},
        {"fan blade overpowered", kObjectFanBlade, kHitOverpoweredInClash, false, 0, false},
    };
    for (const Case& c : cases) {
        Reset();
        VindraObject& blade = Make(c.id, 600.0f, 200.0f, 0.0f, 10.0f);
        blade.hitResult = c.result;
        RunFrame();
        EXPECT_EQ(Alive(blade), c.alive) << c.name;
        if (!c.alive) continue;
        EXPECT_EQ(blade.frame, c.frame) << c.name;
        EXPECT_EQ(blade.vx < 0.0f, c.turnedBack) << c.name;
        if (c.turnedBack) {
            EXPECT_GT(blade.vy, 0.0f) << c.name;
        }
    }
}

TEST_F(VindraBlades, BladesVanishWhenTheirFighterIsHitOrTheyLeaveTheStage) {
    for (std::int16_t id : {kObjectBlade, kObjectSpreadBlade, kObjectFanBlade}) {
        Reset();
        VindraObject& struck = Make(id, 600.0f, 200.0f, 0.0f, 10.0f);
        fighter->SetAction(50);
        RunFrame();
        EXPECT_FALSE(Alive(struck)) << id;
    }
    for (std::int16_t id : {kObjectBlade, kObjectSpreadBlade}) {
        Reset();
        VindraObject& gone = Make(id, 1375.0f, 200.0f, 0.0f, 10.0f);
        RunFrame();
        EXPECT_FALSE(Alive(gone)) << id;
    }
}

TEST_F(VindraBlades, TheVolleyBladeSpeedsUpAlongItsAngle) {
    VindraObject& blade = Make(kObjectBlade, 600.0f, 200.0f, 0.0f, 5.0f);
    const float x = blade.x;
    RunFrame();
    RunFrame();
    // Each frame flies at the speed before the frame's gain of 0.5.
    EXPECT_FLOAT_EQ(blade.vx, 5.5f);
    EXPECT_GT(blade.x - x, 10.0f);
}

TEST_F(VindraBlades, TheFanBladeBouncesOnceOffTheFloor) {
    // 30 degrees down at 20: falling at 10 a frame, just above the floor.
    VindraObject& blade = Make(kObjectFanBlade, 600.0f, 5.0f, 30.0f, 20.0f);
    RunFrame();  // through the floor
    EXPECT_EQ(blade.part, 0);
    RunFrame();  // and back up
    ASSERT_TRUE(Alive(blade));
    EXPECT_EQ(blade.part, 1);
    EXPECT_GT(blade.vy, 0.0f);
    EXPECT_EQ(blade.hitsLeft, 1) << "it may still hit after its bounce";
    // Back on the floor, it does not bounce again.
    blade.vy = -10.0f;
    blade.y = 2.0f;
    RunFrame();
    EXPECT_EQ(blade.part, 1);
    EXPECT_LT(blade.vy, 0.0f);
}

TEST_F(VindraBlades, TheAirFanBladeBouncesOffTheEdgeOfTheView) {
    BattleCamera& camera = GetBattleCamera();
    camera.viewLeft = 200.0f;
    camera.viewRight = 840.0f;
    VindraObject& blade = Make(kObjectFanBlade, 830.0f, 300.0f, 10.0f, 20.0f, 3.0f);
    ASSERT_EQ(blade.part, 3);
    RunFrame();  // reaches the right edge
    RunFrame();
    EXPECT_EQ(blade.part, 4);
    EXPECT_LT(blade.vx, 0.0f);
    const float x = blade.x;
    RunFrame();
    EXPECT_LT(blade.x, x) << "flying back from the edge";
}

TEST_F(VindraBlades, AFanBladeThatHitFadesOut) {
    VindraObject& blade = Make(kObjectFanBlade, 600.0f, 300.0f, 0.0f, 20.0f);
    blade.hitResult = kHitStaggered;
    blade.hitsLeft = 0;
    int frames = 0;
    while (Alive(blade) && frames < 30) {
        RunFrame();
        ++frames;
    }
    // 255 down by 20 a frame: gone on the 13th frame.
    EXPECT_EQ(frames, 13);
}

TEST_F(VindraBlades, TheSlashRidesItsAttackAndEndsWithIt) {
    fighter->y = 300.0f;
    fighter->SetAction(309);
    VindraObject& slash = Make(kObjectSlash, fighter->x, fighter->y, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(slash.freezeExempt, 1);
    EXPECT_EQ(slash.part, 1);
    // The fighter's hit-stop holds it.
    fighter->hitStop = 3;
    const std::int32_t ticks = slash.partTicks;
    RunFrame();
    EXPECT_EQ(slash.partTicks, ticks);
    EXPECT_FLOAT_EQ(slash.x, fighter->x);
    fighter->hitStop = 0;
    RunFrame();
    EXPECT_TRUE(Alive(slash));
    fighter->SetAction(kFall);
    RunFrame();
    EXPECT_FALSE(Alive(slash));
}

}  // namespace vindra_blades_test_local
}  // namespace
