// Pirrel's normal-attack and state objects: what ends each (a bullet's lifetime, a rising
// shot's burst part, the glow going with its bullet, the bound shot breaking when its owner
// is hit, a flash leaving with its attack) and the mirror image fading while it follows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "pirrel_fixture.h"

namespace {
namespace pirrel_objects_test_local {

using namespace pirrel;

class PirrelObjectsTest : public PirrelFixture {
  protected:
    PirrelObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        const std::vector<float> p(params);
        return static_cast<PirrelObject*>(fighter->CreateObject(
            id, x, y, 1, kLayerFront, p.data(), static_cast<std::int32_t>(p.size())));
    }
    // The objects `id` made from now on over `frames` frames, by the part they start in.
    std::map<int, int> MadeByPart(std::int16_t id, int frames) {
        StartTrace();
        Run(frames);
        std::map<int, int> parts;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action == id) ++parts[o.part];
            }
        }
        return parts;
    }
};

// A bullet that hits nothing bursts into five sparks once it has lived 120 ticks; its glow
// goes in the same frame.
TEST_F(PirrelObjectsTest, AnUnstoppedBulletBurstsAfter120TicksAndItsGlowGoesWithIt) {
    PirrelObject* bullet = Make(kObjectBullet, 100.0f, 400.0f, {0.0f, 3.0f, 0.0f});
    ASSERT_EQ(Live(kObjectBullet).size(), 2u) << "the bullet and its glow";
    EXPECT_EQ(MadeByPart(kObjectBullet, 120)[2], 0);
    EXPECT_TRUE(bullet->alive);
    EXPECT_EQ(MadeByPart(kObjectBullet, 2)[2], 5);
    for (PirrelObject* o : Live(kObjectBullet)) EXPECT_EQ(o->part, 2) << "only sparks remain";
}

TEST_F(PirrelObjectsTest, EachRisingShotBurstsIntoItsOwnFlash) {
    struct Case {
        float part;
        int flash;
    };
    for (const Case& c : {Case{0.0f, 1}, Case{8.0f, 10}, Case{7.0f, 12}, Case{9.0f, 11}}) {
        Reset();
        Make(kObjectRisingShot, 300.0f, 200.0f, {0.0f, 1.0f, c.part});
        const std::map<int, int> made = MadeByPart(kObjectRisingShot, 31);
        EXPECT_EQ(made.count(c.flash) ? made.at(c.flash) : 0, 1) << "part " << c.part;
    }
}

TEST_F(PirrelObjectsTest, TheBoundShotBreaksWhenItsOwnerIsHit) {
    fighter->SetAction(412);
    Make(kObjectBoundShot, fighter->x, fighter->y, {60.0f, 0.0f, 0.0f});
    RunFrame();
    ASSERT_EQ(Live(kObjectBoundShot).size(), 1u);
    fighter->SetAction(50);
    RunFrame();
    EXPECT_TRUE(Live(kObjectBoundShot).empty());
}

TEST_F(PirrelObjectsTest, AFlashLeavesWithItsAttack) {
    fighter->SetAction(301);
    Make(kObjectAttackFlash, fighter->x, fighter->y, {0.0f, 0.0f, 1.0f});
    RunFrame();
    ASSERT_EQ(Live(kObjectAttackFlash).size(), 1u);
    fighter->SetAction(kStand);
    RunFrame();
    EXPECT_TRUE(Live(kObjectAttackFlash).empty());
}

TEST_F(PirrelObjectsTest, AMirrorImageFollowsTheFighterWhileItFadesOut) {
    fighter->mirrorTimer = 30;
    Run(20);
    ASSERT_EQ(Live(kObjectMirrorImage).size(), 2u);
    fighter->mirrorTimer = 0;
    fighter->mirrorHold = 0;
    Run(2);
    fighter->x += 50.0f;
    RunFrame();
    const std::vector<PirrelObject*> images = Live(kObjectMirrorImage);
    ASSERT_FALSE(images.empty()) << "still fading";
    EXPECT_FLOAT_EQ(std::abs(images[0]->x - fighter->x), fighter->mirrorOffset);
    EXPECT_TRUE(RunUntil([&] { return Live(kObjectMirrorImage).empty(); }, 60) > 0);
}

}  // namespace pirrel_objects_test_local
}  // namespace
