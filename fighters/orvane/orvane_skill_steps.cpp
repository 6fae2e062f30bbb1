/*
 * Steps that the skill programs call around their animation step. An update keeps the skill index,
 * handles the floor or the fall, steps the animation, and only then tests which part or frame has
 * just begun. They share the fighter's action counter and hitResult, so a skill that counts
 * something else must not re-arm with the same counter.
 */
#include "fighters/orvane/orvane_skill_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane_ids.h"

namespace orvane {

namespace {
constexpr std::int32_t kSkillSpirit = 200;
}  // namespace

void KeepSkillIndex(Orvane& t) {
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
}

int CardLevel(const Orvane& t, int card) {
    // Card 104 reads entry 4; a card below 100 would wrap to a huge index.
    return t.effectiveSkillLevels[static_cast<std::size_t>(card - 100)];
}

void EnterSkill(Orvane& t, fighter_kit::SkillMotion motion, std::int32_t result) {
    fighter_kit::EnterSkillFrame(t, fighter_kit::SkillCardIndex(t.action), motion);
    t.hitResult = result;
}

bool AirSkillGoesOn(Orvane& t, int landingPart) {
    if (t.part >= landingPart) return !t.FollowFloor();
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
        t.GotoPart(static_cast<std::int16_t>(landingPart));
    }
    // The landing frame also returns true, so the caller goes on to step the landing part at once.
    return true;
}

bool PlayedOutOfPart(Orvane& t, int part) {
    if (!fighter_kit::PartStarted(t, part)) return false;
    t.SetAction(t.IsOnGround() ? kStand : kFall);
    return true;
}

void ReleaseSkill(Orvane& t, std::int16_t delay, std::int32_t cardGauge) {
    t.ConsumeSpirit(kSkillSpirit, delay);
    t.GainCardGauge(cardGauge);
    t.hitResult = 1;
}

void ReArmAfter(Orvane& t, std::int16_t limit) {
    if (t.hitResult == 0) return;
    // With a limit of 5, the sixth call after a contact clears it.
    if (++t.actionCounter() > limit) {
        t.hitResult = 0;
        t.actionCounter() = 0;
    }
}

void CutFrame(Orvane& t, int frame, int limit) {
    if (limit >= 0 && t.frame == frame && t.frameTimer > limit) t.NextFrame();
}

bool Charges(Orvane& t, int frame, float ahead, float up) {
    if (!fighter_kit::FrameStarted(t, 0, frame) || !t.holdFlag()) return false;
    t.NextPart();
    fighter_kit::Effect(t, kEffectCharge, t.x + ahead * t.facing, t.y + up);
    return true;
}

void ChargeEffectAtHand(Orvane& t) {
    const WorldPoint at = FramePointPosition(t, kEffectPoint);
    fighter_kit::Effect(t, kEffectCharge, at.x, at.y);
}

}  // namespace orvane
