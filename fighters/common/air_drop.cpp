/*
 * Puts a fighter into a one-hit fall and runs it each frame; the landing check comes first and,
 * when true, skips the step leading to action 9.
 */
#include "fighters/common/air_drop.h"

#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/fighter_kit.h"

namespace air_drop {

namespace {

constexpr float kGravity = 0.35f;
constexpr std::int16_t kFall = 9;

}  // namespace

void EnterAirDrop(CharacterEx& t) {
    t.momentumFlag = 0;
    t.gravity = kGravity;
    t.actionCounter() = 0;
    t.hitResult = kHitNone;
    t.hitsLeft = 1;
}

void UpdateAirDrop(CharacterEx& t) {
    if (fighter_kit::AirAttackLanded(t)) return;
    fighter_kit::StepEndsIn(t, kFall);
}

}  // namespace air_drop
