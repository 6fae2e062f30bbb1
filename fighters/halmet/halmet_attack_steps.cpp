/*
 * Small steps that the attack programs call on entry or from frame to frame. They work directly on
 * the fighter's hit state, speed and part. The momentum flag links them: EnterNormal keeps the
 * speed while it is set, and BrakeToRest clears it when the brake overshoots zero.
 */
#include "fighters/halmet/halmet_attack_steps.h"

#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet_ids.h"

namespace halmet {

namespace {

constexpr std::int16_t kAimLimit = 20;

}  // namespace

void ArmOneHit(Halmet& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void EnterNormal(Halmet& t) {
    ArmOneHit(t);
    if (!t.momentumFlag) t.StopMotion();
}

void SpawnLimb(Halmet& t, float part) {
    fighter_kit::Spawn(t, kObjectLimb, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

void BrakeSlide(Halmet& t, float step) {
    fighter_kit::BrakeMomentum(t, step);
}

void BrakeToRest(Halmet& t, float step) {
    if (t.vx <= 0.0f) return;
    t.vx -= step;
    if (t.vx < 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
}

bool HeldSwitch(Halmet& t, float ahead, float up) {
    // The flag is read only at this call, so the caller's choice of tick decides when a hold
    // counts.
    if (!t.holdFlag()) return false;
    t.NextPart();
    fighter_kit::Effect(t, kEffectCharge, t.x + ahead * t.facing, t.y + up);
    return true;
}

std::int16_t AimAtOpponent(const Halmet& t) {
    if (!t.target) return 0;
    // Multiplying by the facing makes ahead positive on both sides. The cast drops the fraction:
    // 12.7 degrees up gives -12, and 35 gives -20 after the clamp.
    const float angle = Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    const auto aim = static_cast<std::int16_t>(-static_cast<std::int32_t>(angle));
    return std::clamp<std::int16_t>(aim, -kAimLimit, kAimLimit);
}

}  // namespace halmet
