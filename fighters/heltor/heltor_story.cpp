/*
 * Places points and small effects around the fighter for the story actions: a point at an angle
 * from the hand, a gathering spark, and dust scattered around the fighter's position.
 */
#include "fighters/heltor/heltor_story.h"

#include "battle/character/charge_particles.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor_ids.h"

namespace heltor {

namespace {

// The sparks' look: coloured or white at even odds.
constexpr ChargeParticleStyle kSparks{ChargeLook::kCoinFlip, 0};

}  // namespace

Point AlongFromHand(const Heltor& h, float a, float d) {
    const WorldPoint hand = FramePointPosition(h, kEffectPoint);
    // The angle is negated because y grows upward: a = -90 lands d above the hand.
    return {hand.x + h.facing * d * CosDeg(-a), hand.y + d * SinDeg(-a)};
}

void Spark(Heltor& h) {
    SpawnChargeParticle(h, kSparks);
}

void Trail(Heltor& h, std::int8_t g) {
    const float r1 = static_cast<float>(RandomU32() % 200);
    const float r2 = static_cast<float>(RandomU32() % 100);
    fighter_kit::Effect(h, kEffectDust, h.x + 50.0f - r2, h.y + r1, g, kLayerFront);
}

}  // namespace heltor
