/*
 * Holds the steps that Grubbar's attack programs call for arming a hit, sliding, aiming and
 * handling air attacks. Arm clears the contact mark that MarkContact sets, and Slide works only
 * while the momentum flag is up, lowering it once the motion is spent.
 */
#include "fighters/grubbar/grubbar_attack_steps.h"

#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace grubbar {

void Arm(Grubbar& t, std::int8_t hits) {
    t.hitResult = 0;
    t.hitsLeft = hits;
}

void RideHit(Grubbar& t, float kind) {
    const float params[] = {0.0f, 0.0f, kind};
    t.CreateObject(kObjectRidingHit, t.x, t.y, t.facing, kLayerFront, params, 3);
}

void Slide(Grubbar& t, float step) {
    if (!t.momentumFlag) return;
    const float before = t.vx;
    t.vx += before > 0.0f ? -step : step;
    // Passing zero counts as reaching it: vx 0.3 with step 0.5 gives -0.2, so the boss stops
    // instead of sliding backwards.
    const bool reachedZero = before > 0.0f ? t.vx <= 0.0f : t.vx >= 0.0f;
    if (reachedZero) {
        t.StopMotion();
        t.momentumFlag = 0;
    }
}

void MarkContact(Grubbar& t) {
    t.hitResult = 1;
}

void ChargeFlash(Grubbar& t, float dx, float dy) {
    fighter_kit::Effect(t, kEffectCharge, t.x + dx * t.facing, t.y + dy);
}

std::int16_t AimAtOpponent(const Grubbar& t, int limit) {
    if (!t.target) return 0;
    // Multiplying by the facing makes the distance ahead positive on either side. An opponent 100
    // ahead and 100 up gives -45, which a limit of 30 cuts to -30.
    const int angle =
        static_cast<int>(-Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x)));
    return static_cast<std::int16_t>(std::clamp(angle, -limit, limit));
}

void HangInTheAir(Grubbar& t) {
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

bool AirAttackLandsInPart2(Grubbar& t) {
    if (t.part > 1 || !t.IsLanding()) return false;
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    t.airActionCount = 0;
    t.GotoPart(2);
    return true;
}

}  // namespace grubbar
