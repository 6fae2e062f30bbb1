/*
 * Gives the attack programs their common set-up, frame checks, aim and effects, mostly by passing
 * numbers on to the fighter kit. The checks answer in two senses: GroundGoesOn and SkillGoesOn
 * return false, StepEnds and HoldSwitches true, once the fighter has left the action or part, and
 * the caller ends its frame there.
 */
#include "fighters/dovrak/dovrak_attack_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace dovrak {

void Arm(Dovrak& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void StopUnlessSliding(Dovrak& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void BrakeFrom(Dovrak& t, std::int16_t from, float step) {
    if (t.frame >= from) fighter_kit::BrakeForward(t, step);
}

bool GroundGoesOn(Dovrak& t, std::int32_t reason) {
    return fighter_kit::GroundAttackGoesOn(t, reason);
}

bool StepEnds(Dovrak& t, std::int16_t end, std::int16_t natural) {
    if (fighter_kit::StepEndsIn(t, end)) return true;
    // All counters at zero in a part above 0 mean that this very step carried the animation over,
    // so `natural` is taken on entry and not later in the part.
    if (natural >= 0 && t.part > 0 && t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0) {
        t.SetAction(natural);
        return true;
    }
    return false;
}

bool HoldSwitches(Dovrak& t, float dx, float dy) {
    if (!t.holdFlag()) return false;
    fighter_kit::Effect(t, kEffectCharge, t.x + dx * t.facing, t.y + dy);
    t.NextPart();
    return true;
}

float AimWithin(Dovrak& t, float min, float max) {
    // Up is negative: an opponent 100 ahead and 100 above gives -45, whichever way the fighter
    // faces.
    const float aim = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    Aim(t) = std::clamp(aim, min, max);
    return Aim(t);
}

void SpawnNormalEffect(Dovrak& t, float part) {
    fighter_kit::Spawn(t, kObjectNormalEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

bool SkillGoesOn(Dovrak& t, bool grounded) {
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
    return !(grounded && t.FollowFloor());
}

int CardLevel(const Dovrak& t, int index) {
    return fighter_kit::SkillLevel(t, index);
}

void PuffRing(Dovrak& t) {
    constexpr int kPuffs = 8;
    constexpr float kPuffSpeed = 30.0f;
    for (int i = 0; i < kPuffs; ++i) {
        // Neighbouring puffs stay at least 21 degrees apart, and the last one reaches at most 315
        // + 24 = 339.
        const float angle = static_cast<float>(i * 45) + static_cast<float>(RandomInt(25));
        fighter_kit::Spawn(t, kObjectPuff, t.x, t.y, object_kit::LayerForAngle(angle),
                           {angle, kPuffSpeed, 0.0f});
    }
}

void PaySkill(Dovrak& t, std::int32_t gauge) {
    fighter_kit::SpendSkillSpirit(t);
    t.GainCardGauge(gauge);
}

}  // namespace dovrak
