/*
 * Steps that the spell actions call from their enter and update functions. They keep no state of
 * their own: hitResult, hitsLeft, actionCounter() and the draw scale carry everything from one
 * update to the next. An action that uses ReArmEverySecondFrame therefore cannot count anything
 * else in actionCounter().
 */
#include "fighters/kestal/kestal_spell_steps.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/kestal/kestal_ids.h"

namespace kestal {

namespace {

constexpr float kStretchStep = 0.2f;
constexpr float kMostStretch = 3.0f;

}  // namespace

void EnterPlainSpell(Kestal& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounter() = 0;
}

void ShowBackdrop(Kestal& t) {
    fighter_kit::ShowSpellBackdrop(t, kKestalBackdrop);
}

void Declare(Kestal& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

void StretchAlongDash(Kestal& t, int part, int stretch, int release, int reset) {
    if (t.part != part) return;
    if (t.frame == stretch) {
        // Applied on each tick of the frame: three ticks from a scale of 1 give 1.6 by 0.4.
        t.scaleX = std::min(kMostStretch, t.scaleX + kStretchStep);
        t.scaleY = std::max(0.0f, t.scaleY - kStretchStep);
    } else if (t.frame == release) {
        t.scaleX = std::max(1.0f, t.scaleX - kStretchStep);
        t.scaleY = std::min(1.0f, t.scaleY + kStretchStep);
    }
    // Kept apart from the branches above, so the scale is restored even if the release frame was
    // too short to undo the stretch.
    if (fighter_kit::FrameStarted(t, part, reset)) t.ResetDrawParams();
}

void ReArmEverySecondFrame(Kestal& t) {
    // With no hits left the last contact is kept, so nothing more can land.
    if (t.hitResult == 0 || t.hitsLeft <= 0) return;
    if (++t.actionCounter() < 2) return;
    t.actionCounter() = 0;
    t.hitResult = 0;
}

void DashCutFlash(Kestal& t) {
    fighter_kit::Effect(t, kEffectDashFlash, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBack);
    t.pivotX = 35.0f;
    t.pivotY = 70.0f;
}

}  // namespace kestal
