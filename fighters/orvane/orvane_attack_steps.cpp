/*
 * Small steps for attack code, each acting directly on the fighter passed in: arming a hit, moving
 * into a follow-up action, spawning an effect, aiming or paying spirit. A body strike sets its
 * motion and arms itself in one call.
 */
#include "fighters/orvane/orvane_attack_steps.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane_ids.h"

namespace orvane {

namespace {
constexpr std::int32_t kAttackShotSpirit = 200;
}  // namespace

void Arm(Orvane& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void EnterBodyStrike(Orvane& t) {
    t.vx = 12.5f;
    t.vy = 0.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
}

bool PlayedOutInto(Orvane& t, int part, std::int16_t next) {
    if (!fighter_kit::PartStarted(t, part)) return false;
    t.SetAction(next);
    return true;
}

void StrikeEffect(Orvane& t, std::int8_t layer, float part) {
    fighter_kit::Spawn(t, kObjectStrikeEffect, t.x, t.y, layer, {0.0f, 0.0f, part});
}

// An opponent 100 ahead and 100 above gives -45 before the clamp; without a target the result is
// 0, unclamped.
float AimAtOpponent(const Orvane& t, float min, float max) {
    if (!t.target) return 0.0f;
    const float angle = -Atan2Deg(t.target->y - t.y, (t.target->x - t.x) * t.facing);
    return std::clamp(angle, min, max);
}

void PayShot(Orvane& t, std::int32_t delay) {
    t.ConsumeSpirit(kAttackShotSpirit, delay);
}

}  // namespace orvane
