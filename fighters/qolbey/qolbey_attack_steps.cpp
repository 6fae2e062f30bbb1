/*
 * Small steps for attack actions: a frame test, a glow placed by facing, and the switch to a
 * landing part.
 */
#include "fighters/qolbey/qolbey_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace qolbey {

bool FromFrame(const Qolbey& t, int frame) {
    return t.frame >= frame;
}

void ChargeGlow(Qolbey& t, float dx, float dy) {
    constexpr std::int32_t kEffectChargeGlow = 62;
    fighter_kit::Effect(t, kEffectChargeGlow, t.x + dx * t.facing, t.y + dy);
}

bool AirLandsIn(Qolbey& t, int part) {
    // The part test makes the landing happen once: after GotoPart, later calls return false.
    if (t.part >= part || !t.IsLanding()) return false;
    t.GotoPart(static_cast<std::int16_t>(part));
    t.airActionCount = 0;
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    return true;
}

}  // namespace qolbey
