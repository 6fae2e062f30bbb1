#include "fighters/tavren/tavren_skill_frame.h"

#include "battle/fighter_kit/action_steps.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace tavren {

using namespace fighter_kit;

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

std::int8_t SkillCardIndex(std::int16_t action) {
    const int offset = SkillOffset(action);
    const int slot = offset / kSkillSlotSpan;
    const int variant = offset % kSkillSlotSpan / kSkillVariantSpan;
    return static_cast<std::int8_t>(slot + 4 * variant);
}

int SkillLevel(const Tavren& t, int cardIndex) {
    return t.effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

int SkillButton(std::int16_t action) {
    return SkillOffset(action) % kSkillVariantSpan % 2 == 0 ? kSkillButtonB : kSkillButtonC;
}

SkillPoint Ahead(const Tavren& t, float ahead, float up) {
    return {t.x + ahead * t.facing, t.y + up};
}

void EnterSkill(Tavren& t, std::int8_t cardIndex, SkillMotion motion, std::int16_t chainLatch) {
    t.skillSlot = cardIndex;
    t.hitResult = 0;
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
    t.hitChainLatch = chainLatch;
}

void BeginSkillUpdate(Tavren& t, bool grounded, std::int8_t cardIndex) {
    if (grounded) t.FollowFloor();
    t.skillSlot = cardIndex;
}

bool LandSkill(Tavren& t, std::int16_t landingPart) {
    if (!t.IsLanding()) return false;
    t.StopMotion();
    PutOnFloor(t);
    t.GotoPart(landingPart);
    return true;
}

bool FallSkill(Tavren& t, std::int16_t landingPart) {
    t.vy -= t.gravity;
    return LandSkill(t, landingPart);
}

bool StepSkill(Tavren& t, std::int16_t endAction) {
    if (!t.StepAnimation()) return false;
    t.SetAction(endAction);
    return true;
}

bool FallAfterAirSkill(Tavren& t, std::int16_t landingPart) {
    if (!PartStarted(t, landingPart)) return false;
    t.SetAction(kFall);
    return true;
}

void SpendSkillSpirit(Tavren& t) {
    t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
}

void GainSkillCardGauge(Tavren& t) {
    t.GainCardGauge(kSkillCardGauge);
}

void FireSkill(Tavren& t) {
    SpendSkillSpirit(t);
    t.hitResult = 1;
    GainSkillCardGauge(t);
}

}  // namespace tavren
