/*
 * Supplies the building blocks of Nebbit's attacks: arming hits, testing whether an attack goes
 * on, branching on a held charge, braking and throwing sparks. The steps meet in the fighter's own
 * state: Arm clears hitResult and sets hitsLeft, PayRelease sets hitResult to 1, and ReArmAfter
 * clears it again while hits are left. StepEnds and ChargeSwitches can change the action or part,
 * and their true tells the caller that the old one is over.
 */
#include "fighters/nebbit/nebbit_attack_steps.h"

#include <algorithm>

#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace nebbit {

namespace {

constexpr int kSparks = 6;
constexpr float kSparkSpread = 60.0f;
constexpr float kSparkStart = 30.0f;
constexpr std::uint32_t kSparkJitter = 30;
constexpr float kBurstSpeed = 25.0f;

}  // namespace

void Arm(Nebbit& t, std::int8_t hits) {
    t.hitResult = 0;
    t.hitsLeft = hits;
}

void StopUnlessSliding(Nebbit& t) {
    if (!t.momentumFlag) t.StopMotion();
}

bool GroundGoesOn(Nebbit& t, std::int32_t reason) {
    return fighter_kit::GroundAttackGoesOn(t, reason);
}

bool StepEnds(Nebbit& t, std::int16_t end, std::int16_t natural) {
    if (fighter_kit::StepEndsIn(t, end)) return true;
    // All three counters at 0 in a part above 0 mark the first tick of a later part, so one
    // already under way is not cut short.
    if (natural >= 0 && t.part > 0 && t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0) {
        t.SetAction(natural);
        return true;
    }
    return false;
}

bool ChargeSwitches(Nebbit& t, std::int16_t frame, float dx, float dy) {
    if (!FrameStarted(t, 0, frame) || !t.holdFlag()) return false;
    fighter_kit::Effect(t, kEffectCharge, t.x + dx * t.facing, t.y + dy);
    t.NextPart();
    return true;
}

void ReArmAfter(Nebbit& t, std::int16_t after) {
    if (t.hitResult == 0) return;
    // With `after` 5, five frames pass and the sixth clears the result. With no hits left, the
    // result stands.
    if (++t.actionCounter() > after && t.hitsLeft > 0) {
        t.actionCounter() = 0;
        t.hitResult = 0;
    }
}

void PayRelease(Nebbit& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge) {
    t.ConsumeSpirit(spirit, delay);
    t.GainCardGauge(gauge);
    t.hitResult = 1;
}

void SpawnFacing(Nebbit& t, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, std::initializer_list<float> params) {
    t.CreateObject(id, x, y, facing, layer, params.begin(),
                   static_cast<std::int32_t>(params.size()));
}

std::int8_t LayerUpTo180(float angle) {
    return angle <= 180.0f ? kLayerFront : kLayerBack;
}

void SparkCircle(Nebbit& t, float dx, float dy, int count, float start, float spacing,
                 std::uint32_t jitter, float speed) {
    for (int k = 0; k < count; ++k) {
        const float angle =
            start + spacing * static_cast<float>(k) + static_cast<float>(RandomInt(jitter));
        fighter_kit::Spawn(t, kObjectSpark, t.x + dx * t.facing, t.y + dy, LayerUpTo180(angle),
                           {angle, speed, kSparkPart});
    }
}

void SparkRing(Nebbit& t, float dx, float dy, float speed) {
    // The random part stays below the spacing: the third spark lies at 150-179 and the fourth at
    // 210-239, so three always go in front and three behind.
    SparkCircle(t, dx, dy, kSparks, kSparkStart, kSparkSpread, kSparkJitter, speed);
}

void BrakeLunge(Nebbit& t) {
    const float least = t.frame < 12 ? 1.0f : 0.0f;
    // At frame 5, vx 1.5 becomes 1, not 0.75. A speed at or below the limit, backward ones
    // included, is left alone.
    if (t.vx > least) t.vx = std::max(least, t.vx - 0.75f);
}

void SparkBurst(Nebbit& t, float dx, float dy, float part) {
    SparkRing(t, dx, dy, kBurstSpeed);
    fighter_kit::Spawn(t, kObjectHandSpark, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

void HandSparks(Nebbit& t, float dx, float dy, float part) {
    fighter_kit::SpawnAt(t, kObjectHandSpark, dx, dy, {0.0f, 0.0f, part});
}

}  // namespace nebbit
