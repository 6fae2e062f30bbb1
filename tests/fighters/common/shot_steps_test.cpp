// The shot idioms several fighters' skills share, on a fighter that uses them (Halmet's
// guided bullets 810): the split at the edge of the view into three bullets aimed 100 above
// the opponent's feet, the burst of a bullet on contact, and the glow that dies with its
// parent.
#include "fighters/common/shot_steps.h"

#include <cmath>

#include "../halmet/halmet_fixture.h"
#include "engine/core/cos_table.h"

namespace {
namespace shot_steps_test_local {

constexpr std::int16_t kShotObject = 810;
constexpr std::int16_t kSlowingOrbObject = 812;

class ShotSteps : public HalmetFixture {
  protected:
    CharacterObjectExBase& Make(float x, float y, float heading, float speed, float part,
                                std::int16_t id = kShotObject) {
        const float params[] = {heading, speed, part};
        auto* made = fighter->CreateObject(id, x, y, 1, 1, params, 3);
        return *static_cast<CharacterObjectExBase*>(made);
    }
    int Live(float part, std::int16_t id = kShotObject) {
        int n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->Param(2) == part;
        return n;
    }
};

TEST_F(ShotSteps, TheSplitAimsThreeBulletsFifteenDegreesApartAboveTheOpponent) {
    opponent->x = 800.0f;
    opponent->y = 0.0f;
    CharacterObjectExBase& shot = Make(500.0f, 400.0f, -60.0f, 6.0f, 12.0f);
    shot_steps::SplitIntoAimedTrio(shot, 11, 2.0f);
    EXPECT_EQ(shot.alive, 0);
    const float aim = -Atan2Deg(100.0f - 400.0f, 800.0f - 500.0f);
    std::vector<float> headings;
    for (CharacterObject* o : Objects(*fighter, kShotObject)) {
        if (o->Param(2) == 2.0f) headings.push_back(o->Param(0));
    }
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_FLOAT_EQ(headings[0], aim - 15.0f);
    EXPECT_FLOAT_EQ(headings[1], aim);
    EXPECT_FLOAT_EQ(headings[2], aim + 15.0f);
}

// A bullet bursts into three particles of its part + 4 on contact or when its time is up;
// otherwise it speeds up along its heading.
TEST_F(ShotSteps, ABulletBurstsOnContactOrAtItsTimeAndFliesOtherwise) {
    struct Case {
        std::int32_t hitResult;
        std::int32_t partTicks;
        bool bursts;
    };
    for (const Case& c : {Case{0, 10, false}, Case{1, 10, true}, Case{0, 180, true}}) {
        Reset();
        CharacterObjectExBase& bullet = Make(500.0f, 300.0f, 30.0f, 1.0f, 1.0f);
        bullet.hitResult = c.hitResult;
        bullet.partTicks = c.partTicks;
        EXPECT_EQ(shot_steps::FlyOrBurst(bullet, 180, 0.2f, 0.0f), !c.bursts);
        EXPECT_EQ(Live(5.0f), c.bursts ? 3 : 0);
        if (!c.bursts) {
            EXPECT_FLOAT_EQ(bullet.Param(1), 1.2f);
        }
    }
}

TEST_F(ShotSteps, AGlowRidesOnItsParentAndDiesWithoutOne) {
    CharacterObjectExBase& glow = Make(0.0f, 0.0f, 0.0f, 0.0f, 9.0f);
    EXPECT_FALSE(shot_steps::ParentGlow(glow));
    EXPECT_EQ(glow.alive, 0);
}

// The slowing orb (Halmet's 812) bursts into the explosion it is given, two scatter particles
// and two sparks, and is gone.
TEST_F(ShotSteps, ASlowingOrbBurstsIntoItsExplosionWithParticlesAndSparks) {
    CharacterObjectExBase& orb = Make(500.0f, 300.0f, 0.0f, 2.0f, 0.0f, kSlowingOrbObject);
    shot_steps::BurstSlowingOrb(orb, 4.0f);
    EXPECT_EQ(orb.alive, 0);
    EXPECT_EQ(Live(4.0f, kSlowingOrbObject), 1);
    EXPECT_EQ(Live(5.0f, kSlowingOrbObject), 0);
    EXPECT_EQ(Live(2.0f, kSlowingOrbObject), 2);
    EXPECT_EQ(Live(3.0f, kSlowingOrbObject), 2);
}

// The bursts enter striking once; each larger explosion stops striking at its own part time.
TEST_F(ShotSteps, ASlowingOrbsExplosionsStrikeUntilTheirOwnTime) {
    struct Case {
        float part;
        std::int32_t partTicks;
        int hitsLeftAfter;
    };
    for (const Case& c : {Case{4.0f, 2, 1}, Case{4.0f, 3, 0}, Case{5.0f, 3, 1}, Case{5.0f, 7, 0}}) {
        Reset();
        CharacterObjectExBase& explosion =
            Make(500.0f, 300.0f, 0.0f, 0.0f, c.part, kSlowingOrbObject);
        EXPECT_EQ(explosion.hitsLeft, 1) << c.part;
        explosion.partTicks = c.partTicks;
        EXPECT_TRUE(shot_steps::StepSlowingOrbDebris(explosion, explosion.part, 3, 7));
        EXPECT_EQ(explosion.hitsLeft, c.hitsLeftAfter) << c.part << " at " << c.partTicks;
    }
}

}  // namespace shot_steps_test_local
}  // namespace
