/*
 * Sets up, slows, aims and re-arms Gorra's attacks by changing words on the fighter itself. The
 * dive speed, the angle difference and the re-arm count live in general action words, so an attack
 * must set its dive speed before the first DiveStep reads it.
 */
#include "fighters/gorra/gorra_attack_steps.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/gorra/gorra_ids.h"

namespace gorra {

namespace {

constexpr float kDiveAngle = -20.0f;
constexpr float kDiveSlowing = 1.5f;

}  // namespace

void EnterStrike(Gorra& t) {
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void Friction(Gorra& t, float step, bool stopsBackward) {
    if (t.vx < 0.0f) {
        if (stopsBackward) t.vx = 0.0f;
        return;
    }
    t.vx = std::max(0.0f, t.vx - step);
}

bool ChargeCheck(Gorra& t, int frame, float ahead, float up) {
    if (!fighter_kit::FrameStarted(t, 0, frame) || !t.holdFlag()) return false;
    fighter_kit::Effect(t, kEffectCharge, t.x + ahead * t.facing, t.y + up);
    t.NextPart();
    return true;
}

void PayRelease(Gorra& t, std::int16_t delay, std::int32_t gauge) {
    t.ConsumeSpirit(kShotSpirit, delay);
    t.GainCardGauge(gauge);
    t.hitResult = 1;
}

std::int16_t& AngleDifference(Gorra& t) {
    return t.actionStep();
}

void AimClamp(Gorra& t, std::int16_t low, std::int16_t high) {
    if (!t.target) return;
    const float angle = Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    // The cast drops the fraction before the sign turns, so an opponent 30.7 degrees up gives -30.
    // Without a target the word keeps its old value.
    const auto difference = static_cast<std::int16_t>(-static_cast<std::int32_t>(angle));
    AngleDifference(t) = std::clamp(difference, low, high);
}

float& DiveSpeed(Gorra& t) {
    return t.actionParam();
}

void DiveStep(Gorra& t) {
    t.SetVelocityPolar(kDiveAngle, DiveSpeed(t));
    DiveSpeed(t) -= kDiveSlowing;
}

void ReArm(Gorra& t, std::int16_t after) {
    if (t.hitResult == 0) return;
    // Counts only while a contact stands: with `after` at 3, the fourth call clears it.
    if (++t.actionCounter() > after) {
        t.actionCounter() = 0;
        t.hitResult = 0;
    }
}

}  // namespace gorra
