/*
 * Places charge particles on a ring 200 or more away from the fighter's effect point.
 * SprayChargeParticles picks the ticks, and SpawnChargeParticle draws the values and creates the
 * object with those same values as its parameters.
 */
#include "battle/character/charge_particles.h"

#include "battle/character/character_ex.h"
#include "battle/object/common_object_ids.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace {

constexpr std::uint32_t kFullCircle = 360;
constexpr std::uint32_t kDistanceSpread = 400;
constexpr float kNearestDistance = 200.0f;
constexpr std::uint32_t kCoinSides = 100;
constexpr std::uint32_t kCoinHeadsAbove = 49;
constexpr std::int8_t kFrontLayer = 1;

// A fixed look draws no random number while the other two draw one, so changing a style's look
// also shifts the random numbers that follow.
float DrawLook(const ChargeParticleStyle& style) {
    switch (style.look) {
        case ChargeLook::kFixed:
            return static_cast<float>(style.value);
        case ChargeLook::kRandom:
            return static_cast<float>(RandomInt(style.value));
        case ChargeLook::kCoinFlip:
            return RandomInt(kCoinSides) > kCoinHeadsAbove ? 1.0f : 0.0f;
    }
    return 0.0f;
}

}  // namespace

void SpawnChargeParticle(CharacterEx& fighter, const ChargeParticleStyle& style) {
    // One statement per draw: the order is part of the simulation.
    const float angle = static_cast<float>(RandomInt(kFullCircle));
    const float distance = static_cast<float>(RandomInt(kDistanceSpread)) + kNearestDistance;
    const float look = DrawLook(style);
    const WorldPoint at = FramePointPosition(fighter, kEffectPoint);
    const float params[3] = {angle, distance, look};
    // The angle is negated, so with facing 1, angle 90 and distance 300 the particle starts 300
    // below the point in y. Facing mirrors only the x part.
    fighter.CreateObject(kObjectStoryChargeParticle,
                         at.x + fighter.facing * distance * CosDeg(-angle),
                         at.y + distance * SinDeg(-angle), fighter.facing, kFrontLayer, params, 3);
}

void SprayChargeParticles(CharacterEx& fighter, std::int32_t until,
                          const ChargeParticleStyle& style) {
    // With `until` at 5, ticks 0, 2 and 4 each make a particle.
    if (fighter.partTicks % 2 != 0 || fighter.partTicks > until) return;
    SpawnChargeParticle(fighter, style);
}
