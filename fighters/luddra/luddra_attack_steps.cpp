/*
 * Carries out the recurring steps of an attack: arming the hit, slowing down, paying the cost,
 * spawning objects, and ending or landing. The steps that return true have already changed the
 * action or part, so work meant for the old one must not follow. A dx passed in is multiplied by
 * the facing, so a positive one lies ahead of the fighter.
 */
#include "fighters/luddra/luddra_attack_steps.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/luddra/luddra_ids.h"

namespace luddra {

using namespace fighter_kit;

void Arm(Luddra& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void KeepMomentum(Luddra& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void Brake(Luddra& t, float step, bool clearsMomentum) {
    // With a step of 0.5, a vx of 1.2 goes to 0.7, 0.2, then 0. A backward speed is zeroed at
    // once.
    t.vx -= step;
    if (t.vx >= 0.0f) return;
    t.vx = 0.0f;
    if (clearsMomentum) t.momentumFlag = 0;
}

void SpendShot(Luddra& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge) {
    t.ConsumeSpirit(spirit, delay);
    t.GainCardGauge(gauge);
}

bool EntersHeldPart(Luddra& t, int frame, float dx, float dy) {
    if (!FrameStarted(t, 0, frame) || !t.holdFlag()) return false;
    t.NextPart();
    Effect(t, kEffectCharge, t.x + dx * t.facing, t.y + dy);
    return true;
}

void SpawnFrom(Luddra& t, std::int16_t id, float dx, float dy, std::int8_t layer,
               std::initializer_list<float> params) {
    Spawn(t, id, t.x + dx * t.facing, t.y + dy, layer, params);
}

bool EndsOrPlayedOut(Luddra& t, std::int16_t next) {
    // The animation steps before the part is tested, so a part reached by this very step counts.
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(next);
        return true;
    }
    return false;
}

bool AirStrikeLanded(Luddra& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.SetAction(kLanding);
    PutOnFloor(t);
    t.gravity = 0.0f;
    t.vy = 0.0f;
    return true;
}

RingShotEnd RingShot(Luddra& t, std::int16_t id, float ahead, float part) {
    constexpr int kShots = 6;
    RingShotEnd last{};
    for (int i = 0; i < kShots; ++i) {
        // The spread is drawn before the speed.
        last.angle = static_cast<float>(60 * i - 20 + RollSigned(40));
        last.speed = static_cast<float>(RandomInt(8) + 30);
        // Headings are not wrapped: the first lies between -20 and 19, so it can fall on either
        // side of 0 and go in front or behind.
        const bool upward = last.angle >= 0.0f && last.angle <= 180.0f;
        t.actionCounter() = upward ? 1 : -1;
        SpawnFrom(t, id, ahead, 0.0f, upward ? kLayerFront : kLayerBack,
                  {last.angle, last.speed, part});
    }
    return last;
}

void RockRing(Luddra& t, float part) {
    RingShot(t, kObjectRockBurst, 40.0f, part);
}

void PaySkill(Luddra& t) {
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

float AimAtFeet(const Luddra& t, float least, float most) {
    if (!t.target) return std::clamp(0.0f, least, most);
    // The minus makes downward angles positive: a target 100 ahead and 100 below gives 45.
    const float aim = -Atan2Deg(t.target->y - t.y, (t.target->x - t.x) * t.facing);
    return std::clamp(aim, least, most);
}

void MistPuff(Luddra& t, float (*speed)()) {
    // Each draw has its own statement to fix the order of the random numbers; as call arguments,
    // their order would be up to the compiler.
    const float dx = fighter_kit::Roll(60) - 30.0f;
    const float dy = fighter_kit::Roll(60) + 30.0f;
    const float heading = fighter_kit::Roll(360);
    const float p1 = speed();
    fighter_kit::Spawn(t, kObjectMistPuff, t.x + dx, t.y + dy, kLayerFront, {heading, p1, 5.0f});
}

}  // namespace luddra
