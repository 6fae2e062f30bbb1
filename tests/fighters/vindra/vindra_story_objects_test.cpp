// Vindra's story objects: the rings' knife 900 and what turns it, the holding ring 901 and its
// fan knife, the knives 920 and 930 of the story time stops, and the prop 999.
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"
#include "vindra_story_fixture.h"

namespace {
namespace vindra_story_objects_test_local {

using namespace vindra;

class VindraStoryObjects : public VindraStoryFixture {
  protected:
    VindraObject& Make(std::int16_t id, float x, float y, float p0, float p1, float p2) {
        const float params[3] = {p0, p1, p2};
        return static_cast<VindraObject&>(*fighter->CreateObject(id, x, y, 1, 1, params, 3));
    }
    // The view's right edge at 900, the others far away.
    static void ViewEndsAt900() {
        BattleCamera& camera = GetBattleCamera();
        camera.viewLeft = -5000.0f;
        camera.viewRight = 900.0f;
        camera.viewTop = 5000.0f;
    }
    static bool Lives(const VindraObject& o) { return o.alive > 0; }
};

// 900 turns at the view's edge into part 1, at half speed; it turns again into part 2 only at
// difficulties 2 and 3, and otherwise flies on past the edge.
TEST_F(VindraStoryObjects, TheRingKnifeBouncesTwiceOnlyAtTheHarderDifficulties) {
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        frontEnd.difficulty = static_cast<std::uint32_t>(d);
        ViewEndsAt900();
        VindraObject& knife = Make(kObjectStoryRingKnife, 895.0f, 300.0f, 0.0f, 8.0f, 0.0f);
        RunUntil([&] { return knife.part == 1; }, 10);
        ASSERT_EQ(knife.part, 1);
        EXPECT_FLOAT_EQ(knife.vx, -4.0f);
        // Back across the view and out past its left edge, now at 300.
        GetBattleCamera().viewLeft = 880.0f;
        RunUntil([&] { return knife.part == 2 || knife.x < 800.0f; }, 20);
        EXPECT_EQ(knife.part == 2, d >= 2);
        EXPECT_EQ(knife.vx > 0.0f, d >= 2);
    }
}

// A knife has no age limit: it ends by a clash, its hit, a turn away or outside the knife
// area. The slow fan's knife (6 a frame, halved by its first turn) that turns at both sides
// of a narrow view is still in flight, armed and opaque, 610 frames after it was thrown.
TEST_F(VindraStoryObjects, TheRingKnifeIsStillArmedInsideTheKnifeAreaAfter600Frames) {
    frontEnd.difficulty = 3;
    ViewEndsAt900();
    GetBattleCamera().viewLeft = 100.0f;
    VindraObject& knife = Make(kObjectStoryRingKnife, 600.0f, 300.0f, 0.0f, 6.0f, 0.0f);
    for (int frame = 1; frame <= 610; ++frame) {
        RunFrame();
        ASSERT_TRUE(Lives(knife)) << frame;
    }
    EXPECT_EQ(knife.part, 2);
    EXPECT_EQ(knife.frame, 0);
    EXPECT_EQ(knife.hitsLeft, 1);
    EXPECT_EQ(object_kit::Alpha(knife), 255);
    EXPECT_FLOAT_EQ(knife.vx, 3.0f);
    EXPECT_TRUE(InsideKnifeArea(knife));
}

// Two grazes are forgiven; the third, a guard, or its owner going down turns it away to
// tumble (frame 1); a knife that hit something ends on its next frame.
TEST_F(VindraStoryObjects, TheRingKnifeForgivesTwoGrazes) {
    struct Case {
        const char* name;
        int grazes;
        std::int8_t result;
        bool ownerDown;
        bool spent;
        bool tumbles;
        bool lives;
    };
    const Case cases[] = {
        {"two grazes", 2, 0, false, false, false, true},
        {"three grazes", 3, 0, false, false, true, true},
        {"guarded", 0, kHitGuarded, false, false, true, true},
        {"owner down", 0, 0, true, false, true, true},
        {"spent by its hit", 0, kHitStaggered, false, true, false, false},
    };
    for (const Case& c : cases) {
        Reset();
        VindraObject& knife = Make(kObjectStoryRingKnife, 600.0f, 300.0f, 0.0f, 6.0f, 0.0f);
        for (int g = 0; g < c.grazes; ++g) {
            knife.hitResult = kHitGrazed;
            RunFrame();
        }
        if (c.result != 0) knife.hitResult = c.result;
        if (c.spent) knife.hitsLeft = 0;
        if (c.ownerDown) fighter->hp = 0;
        RunFrame();
        EXPECT_EQ(Lives(knife), c.lives) << c.name;
        if (c.lives) {
            EXPECT_EQ(knife.frame == 1, c.tumbles) << c.name;
        }
    }
}

// 901's ring grows, then holds the opponent's hit-stop at 2 while the opponent's middle is
// inside it, and lets go after 181 frames of holding it; with nobody inside after 600.
TEST_F(VindraStoryObjects, TheHoldingRingLetsGoAfter181HeldOr600Frames) {
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside);
        Reset();
        // It drifts right at 1.5 a frame: from -100 it stays on the stage for 600 frames.
        VindraObject& ring = Make(kObjectStoryHoldingRing, -100.0f, 100.0f, 0.0f, 0.0f, 0.0f);
        opponent->x = 1200.0f;
        int holding = 0;
        for (int frame = 0; frame < 800 && ring.counters[0] != 2; ++frame) {
            if (inside) {
                opponent->x = ring.x;
                opponent->y = ring.y - 100.0f;
            }
            RunFrame();
            if (ring.counters[0] == 1) ++holding;
            if (inside && holding == 10) {
                EXPECT_GE(opponent->hitStop, 1);
            }
        }
        ASSERT_TRUE(Lives(ring));
        EXPECT_EQ(ring.counters[0], 2);
        EXPECT_NEAR(holding, inside ? 181 : 600, 1);
        EXPECT_GT(RunUntil([&] { return !Lives(ring); }, 40), 0);
    }
}

// The fan knife (part 7): nine grazes are forgiven, the tenth, a guard or its owner down turn
// it away to tumble (frame 2) with no hits left.
TEST_F(VindraStoryObjects, TheFanKnifeTumblesAtItsTenthGraze) {
    struct Case {
        const char* name;
        int grazes;
        std::int8_t result;
        bool ownerDown;
        bool tumbles;
    };
    const Case cases[] = {
        {"nine grazes", 9, 0, false, false},
        {"ten grazes", 10, 0, false, true},
        {"guarded", 0, kHitGuarded, false, true},
        {"owner down", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        Reset();
        VindraObject& knife = Make(kObjectStoryHoldingRing, 600.0f, 300.0f, 0.0f, 1.0f, 7.0f);
        for (int g = 0; g < c.grazes; ++g) {
            knife.hitResult = kHitGrazed;
            RunFrame();
        }
        if (c.result != 0) knife.hitResult = c.result;
        if (c.ownerDown) fighter->hp = 0;
        RunFrame();
        ASSERT_TRUE(Lives(knife)) << c.name;
        EXPECT_EQ(knife.frame == 2, c.tumbles) << c.name;
        if (c.tumbles) {
            EXPECT_EQ(knife.hitsLeft, 0) << c.name;
        }
    }
}

// 920 in the stop spins in place unarmed; with 30 frames of it left it turns toward the
// opponent's middle (within 15 degrees) and arms; once time runs it flies.
TEST_F(VindraStoryObjects, TheWallKnifeSpinsTurnsAtThirtyAndFliesWhenTimeRuns) {
    Seed(3);
    fighter->vindraTimeStopTimer = 40;
    VindraObject& knife = Make(kObjectWallKnife, 400.0f, 200.0f, 0.0f, 3.0f, 0.0f);
    RunFrame();
    EXPECT_EQ(knife.hitsLeft, 0);
    EXPECT_FLOAT_EQ(knife.x, 400.0f);
    const float spun = knife.rotationZ;
    RunFrame();
    EXPECT_NE(knife.rotationZ, spun);
    ASSERT_GT(RunUntil([&] { return knife.part == 1; }, 20), 0);
    EXPECT_EQ(knife.hitsLeft, 1);
    const float aim = -Atan2Deg(opponent->y + 100.0f - knife.y, opponent->x - knife.x);
    EXPECT_LE(std::fabs(knife.params[0] - aim), 15.0f);
    EXPECT_FLOAT_EQ(knife.x, 400.0f);
    ASSERT_GT(RunUntil([&] { return fighter->vindraTimeStopTimer == 0; }, 40), 0);
    RunFrame();
    RunFrame();
    EXPECT_GT(knife.x, 400.0f);
}

// 930 hangs unarmed while time stands still, arms on the stop's last frame, and then flies
// straight in.
TEST_F(VindraStoryObjects, TheCircleKnifeHangsUnarmedThenFliesIn) {
    fighter->vindraTimeStopTimer = 20;
    VindraObject& knife = Make(kObjectCircleKnife, 450.0f, 100.0f, 0.0f, 3.0f, 0.0f);
    RunFrame();
    EXPECT_EQ(knife.hitsLeft, 0);
    EXPECT_FLOAT_EQ(knife.x, 450.0f);
    ASSERT_GT(RunUntil([&] { return fighter->vindraTimeStopTimer == 0; }, 40), 0);
    EXPECT_EQ(knife.hitsLeft, 1);
    const float before = knife.x;
    RunFrame();
    EXPECT_NEAR(knife.x - before, 3.0f, 0.01f);
}

// 999 keeps her x on itself while it carries her; dropped in, it lands and tells the script,
// waits for the go, and its flight away ends once it has left the stage.
TEST_F(VindraStoryObjects, ThePropCarriesLandsWaitsAndLeaves) {
    VindraObject& carrier = Make(kObjectScriptProp, 300.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_GT(RunUntil([&] { return carrier.part == 1; }, 100), 0);
    const float carrierX = carrier.x;  // she is set on it before it moves on
    RunFrame();
    EXPECT_FLOAT_EQ(fighter->x, carrierX);
    EXPECT_GT(carrier.x, carrierX);
    EXPECT_GT(RunUntil([&] { return !Lives(carrier); }, 400), 0);

    Reset();
    VindraObject& prop = Make(kObjectScriptProp, 500.0f, 600.0f, 0.0f, 0.0f, 4.0f);
    ASSERT_GT(RunUntil([&] { return fighter->scriptLanded == 1; }, 200), 0);
    EXPECT_FLOAT_EQ(prop.y, 0.0f);
    ASSERT_GT(RunUntil([&] { return prop.part == 6; }, 100), 0);
    for (int i = 0; i < 50; ++i) RunFrame();
    EXPECT_EQ(prop.part, 6);
    fighter->scriptResume = 1;
    EXPECT_GT(RunUntil([&] { return !Lives(prop); }, 400), 0);
}

}  // namespace vindra_story_objects_test_local
}  // namespace
