/*
 * Maps skill action ids to a card index and a button, and supplies the steps from which a skill's
 * update is built. The set-up clears the contact result, and firing sets it again while charging
 * spirit and paying card gauge. The two helpers that can end an action return true once the new
 * action is set, so the caller must leave its update then.
 */
#include "battle/fighter_kit/skill_frame.h"

#include "battle/character/actions/common_action_ids.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/action_steps.h"

namespace fighter_kit {

namespace {

constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillCardGauge = 50;
constexpr int kSkillFirst = 500;
constexpr int kSkillSlotSpan = 20;
constexpr int kSkillVariantSpan = 5;

int SkillOffset(std::int16_t action) {
    return action - kSkillFirst;
}

}  // namespace

// With four slots, action 527 has offset 27: slot 1, remainder 7, variant 1, so the index is 1 + 4
// * 1 = 5. Nothing is range checked: an id below 500 gives a negative offset, and a slot at or
// past slotCount would share its index with the next variant.
std::int8_t SkillCardIndex(std::int16_t action, int slotCount) {
    const int offset = SkillOffset(action);
    const int slot = offset / kSkillSlotSpan;
    const int variant = offset % kSkillSlotSpan / kSkillVariantSpan;
    return static_cast<std::int8_t>(slot + slotCount * variant);
}

int SkillLevel(const CharacterEx& t, int cardIndex) {
    return t.effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

int SkillButton(std::int16_t action) {
    return SkillOffset(action) % kSkillVariantSpan % 2 == 0 ? kSkillButtonB : kSkillButtonC;
}

SkillPoint Ahead(const CharacterEx& t, float ahead, float up) {
    return {t.x + ahead * t.facing, t.y + up};
}

void EnterSkillFrame(CharacterEx& t, std::int8_t cardIndex, SkillMotion motion) {
    t.skillSlot = cardIndex;
    t.hitResult = kHitNone;
    switch (motion) {
        case SkillMotion::kStop:
            t.StopMotion();
            break;
        case SkillMotion::kQuarter:
            t.vx *= 0.25f;
            t.vy *= 0.25f;
            break;
        case SkillMotion::kTenth:
            t.vx *= 0.1f;
            t.vy *= 0.1f;
            break;
    }
}

void BeginSkillUpdate(CharacterEx& t, bool grounded, std::int8_t cardIndex) {
    if (grounded) t.FollowFloor();
    t.skillSlot = cardIndex;
}

bool StepSkill(CharacterEx& t, std::int16_t endAction) {
    if (!t.StepAnimation()) return false;
    t.SetAction(endAction);
    return true;
}

// Must run after the frame's animation step, since it looks for the tick on which the part was
// entered.
bool FallAfterAirSkill(CharacterEx& t, std::int16_t landingPart) {
    if (!PartStarted(t, landingPart)) return false;
    t.SetAction(common_action::kFall);
    return true;
}

void SpendSkillSpirit(CharacterEx& t) {
    t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
}

void GainSkillCardGauge(CharacterEx& t) {
    t.GainCardGauge(kSkillCardGauge);
}

// Only this whole firing moment marks contact; a skill calling the two halves separately has to
// set hitResult itself.
void FireSkill(CharacterEx& t) {
    SpendSkillSpirit(t);
    t.hitResult = kHitStaggered;
    GainSkillCardGauge(t);
}

}  // namespace fighter_kit
