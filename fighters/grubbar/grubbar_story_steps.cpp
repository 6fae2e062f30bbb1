/*
 * Throws the dust, shocks and debris of a landing and runs the charge before a move. The ring and
 * spray helpers turn headings and random rolls into objects placed on a flat ellipse around the
 * fighter. CrashLanding chains them, handing the ring's last heading to the shock pair. Charge is
 * stepped by the fighter's part and tick, so it keeps no state of its own.
 */
#include "battle/character/charge_particles.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_story.h"

namespace grubbar {

namespace {

constexpr float kRingReach = 100.0f;
constexpr float kRingDepth = 20.0f;
constexpr int kSoundCrash = 1;

}  // namespace

float ThrowImpactRing(Grubbar& t, float y, const ImpactRing& ring) {
    float heading = 0.0f;
    for (int i = 0; i < ring.count; ++i) {
        heading = ring.step * static_cast<float>(i) + fighter_kit::Roll(10);
        const float speed = fighter_kit::Roll(ring.spread) * 0.1f + ring.base;
        const float x = t.x + t.facing * CosDeg(-heading) * kRingReach;
        // The upper half of the ellipse is its far side: heading -90 starts a piece 20 up, behind
        // the fighter.
        const std::int8_t layer = SinDeg(-heading) > 0.0f ? kLayerBack : kLayerFront;
        const float params[] = {heading, speed, 0.0f};
        t.CreateObject(kObjectDust, x, y + SinDeg(-heading) * kRingDepth, t.facing, layer, params,
                       3);
    }
    return heading;
}

// Twenty pieces at 18 degrees close the circle, 20 x 18 = 360; `extra` only raises the base speed.
float ThrowStoryRing(Grubbar& t, float extra) {
    return ThrowImpactRing(t, t.y, {20, 18.0f, 50, 15.0f + extra});
}

void ShockPair(Grubbar& t, std::int16_t id, float heading) {
    fighter_kit::Spawn(t, id, t.x, t.y, kLayerFront, {heading, 0.4f, 0.0f});
    fighter_kit::Spawn(t, id, t.x, t.y, kLayerBack, {heading, 0.3f, 1.0f});
}

void Spray(Grubbar& t, std::int16_t id, int count, float y, const SprayShape& shape) {
    for (int i = 0; i < count; ++i) {
        const float heading =
            -shape.headingBase - static_cast<float>(fighter_kit::RollSigned(shape.headingSpread));
        const float speed = fighter_kit::Roll(shape.speedSpread) * 0.1f + shape.speedBase;
        float kind = static_cast<float>(shape.kind);
        // Rolled inside the loop, so one spray mixes kinds 2 and 3.
        if (shape.kind == kCoinFlipKind) kind = fighter_kit::Roll(100) < 50 ? 2.0f : 3.0f;
        const float x = t.x + t.facing * CosDeg(-heading) * kRingReach;
        fighter_kit::Spawn(t, id, x, y + SinDeg(-heading) * kRingDepth, kLayerFront,
                           {heading, speed, kind});
    }
}

void Spray(Grubbar& t, std::int16_t id, int count) {
    Spray(t, id, count, t.y, {160, 10.0f, 50, 15.0f, kCoinFlipKind});
}

float CrashLanding(Grubbar& t, std::int16_t shock) {
    t.PlayCharacterSound(kSoundCrash);
    // Must come before the ring and the shocks, which take their height from t.y.
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    const float heading = ThrowStoryRing(t);
    ShockPair(t, shock, heading);
    return heading;
}

void ChargeSpark(Grubbar& t) {
    SpawnChargeParticle(t, {ChargeLook::kCoinFlip, 0});
}

void Charge(Grubbar& t, std::int32_t frames) {
    if (t.part > 1) return;
    // Part 0 ignores `frames`; part 1 stops sparking 30 frames early, so with 90 the last spark
    // comes at tick 60.
    if (t.partTicks % 2 == 0 && (t.part == 0 || t.partTicks <= frames - 30)) ChargeSpark(t);
    if (t.part == 1 && t.partTicks >= frames) {
        t.NextPart();
        t.FaceOpponent();
    }
}

bool FellOffTheFloor(Grubbar& t) {
    return t.FollowFloor();
}

int Difficulty() {
    return fighter_kit::StoryCpuDifficulty();
}

}  // namespace grubbar
