// Charge particles gather toward the effect point of the frame shown: their draws, in order,
// give the angle, the distance and the module's look, and a spray makes one every other tick.
#include "battle/character/charge_particles.h"

#include <cmath>
#include <vector>

#include "battle/object/character_object.h"
#include "battle/object/common_object_ids.h"
#include "battle/object/frame_point_position.h"
#include "common_action_fixture.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace {
namespace charge_particles_test_local {

class ChargeParticlesTest : public CommonActionFixture {
  protected:
    ChargeParticlesTest() {
        // Frame points are offsets with y growing downward, while the fighter's y grows upward.
        // Point 2 is the effect point, so facing right it lies at 500 + 40 = 540 and 20 - 70 =
        // -50.
        frame.framePoints[0] = {5, 6};
        frame.framePoints[2] = {40, 70};
        fighter->characterFrame = &frame;
        fighter->x = 500.0f;
        fighter->y = 20.0f;
    }
    // Reads the object list afresh on each call. The objects belong to the fighter's manager, so
    // the pointers are good only until its next ReleaseAll.
    std::vector<CharacterObject*> Particles() {
        std::vector<CharacterObject*> particles;
        for (CharacterObject* object : fighter->objects->GetObjectList()) {
            if (object->action == kObjectStoryChargeParticle) particles.push_back(object);
        }
        return particles;
    }

    CharacterFrameData frame;
};

TEST_F(ChargeParticlesTest, FramePointsLieAheadAlongTheFacingAndDownward) {
    for (const std::int8_t facing : {1, -1}) {
        fighter->facing = facing;
        const WorldPoint effect = FramePointPosition(*fighter, kEffectPoint);
        EXPECT_FLOAT_EQ(effect.x, 500.0f + 40.0f * facing);
        EXPECT_FLOAT_EQ(effect.y, -50.0f);
        const WorldPoint first = FramePointPosition(*fighter, 0);
        EXPECT_FLOAT_EQ(first.x, 500.0f + 5.0f * facing);
        EXPECT_FLOAT_EQ(first.y, 14.0f);
    }
    // These are the indices just outside the points 0 to 2. They fall back to the fighter's own
    // position, as does a fighter without a frame below.
    for (const int index : {-1, 3}) {
        const WorldPoint none = FramePointPosition(*fighter, index);
        EXPECT_FLOAT_EQ(none.x, 500.0f);
        EXPECT_FLOAT_EQ(none.y, 20.0f);
    }
    fighter->characterFrame = nullptr;
    EXPECT_FLOAT_EQ(FramePointPosition(*fighter, kEffectPoint).y, 20.0f);
}

TEST_F(ChargeParticlesTest, AParticleTakesAngleDistanceAndLookFromItsDrawsInOrder) {
    struct Case {
        ChargeParticleStyle style;
        std::int8_t facing;
    };
    const Case cases[] = {{{ChargeLook::kRandom, 7}, 1},
                          {{ChargeLook::kFixed, 1}, -1},
                          {{ChargeLook::kCoinFlip, 0}, 1}};
    std::uint32_t seed = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(seed);
        // Removes the previous case's particle, so that the only one found afterwards is the one
        // made here.
        fighter->objects->ReleaseAll();
        fighter->facing = c.facing;
        SeedRandom(seed);
        // Repeats the draws in the order the spawn must make them: angle 0 to 359, distance 200 to
        // 599, then the look. Swapping two of them would give other values from the same seed.
        const float angle = static_cast<float>(RandomInt(360));
        const float distance = static_cast<float>(RandomInt(400)) + 200.0f;
        float look = static_cast<float>(c.style.value);
        if (c.style.look == ChargeLook::kRandom)
            look = static_cast<float>(RandomInt(c.style.value));
        // A coin flip ignores the style's value and gives 1 for draws of 50 to 99. A fixed look
        // makes no third draw at all.
        if (c.style.look == ChargeLook::kCoinFlip) look = RandomInt(100) > 49 ? 1.0f : 0.0f;
        // The number that follows the expected draws. If the spawn took one too many or too few,
        // its next number would differ and later random results would shift.
        const std::uint32_t next = RandomU32();

        SeedRandom(seed);
        SpawnChargeParticle(*fighter, c.style);
        EXPECT_EQ(RandomU32(), next) << "the draws it took";
        ASSERT_EQ(Particles().size(), 1u);
        const CharacterObject& particle = *Particles()[0];
        EXPECT_FLOAT_EQ(particle.Param(0), angle);
        EXPECT_FLOAT_EQ(particle.Param(1), distance);
        EXPECT_FLOAT_EQ(particle.Param(2), look);
        EXPECT_GE(distance, 200.0f);
        EXPECT_LT(distance, 600.0f);
        const WorldPoint effect = FramePointPosition(*fighter, kEffectPoint);
        // The angle is negated and only x is mirrored by the facing. With angle 90 and distance
        // 200 the particle would start straight below the effect point, at y -50 - 200 = -250.
        EXPECT_NEAR(particle.x, effect.x + c.facing * distance * CosDeg(-angle), 0.01f);
        EXPECT_NEAR(particle.y, effect.y + distance * SinDeg(-angle), 0.01f);
        EXPECT_EQ(particle.facing, c.facing);
        EXPECT_EQ(particle.layer, 1);
        ++seed;
    }
}

TEST_F(ChargeParticlesTest, ASprayMakesOneOnEveryEvenTickUpToItsLimit) {
    const ChargeParticleStyle style{ChargeLook::kFixed, 0};
    int made = 0;
    for (std::int32_t tick = 0; tick <= 40; ++tick) {
        fighter->partTicks = tick;
        // Nothing updates or removes objects in this loop, so the list only grows and a larger
        // size marks a tick that spawned.
        const std::size_t before = Particles().size();
        SprayChargeParticles(*fighter, 30, style);
        if (Particles().size() > before) ++made;
    }
    EXPECT_EQ(made, 16);  // ticks 0, 2, ..., 30
}

}  // namespace charge_particles_test_local
}  // namespace
