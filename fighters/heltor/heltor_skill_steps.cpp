/*
 * Gives the skill updates their common frame steps: the opening step, the fall and landing of air
 * forms, the animation step that may end the skill, and the cost and spawning at the release.
 * Callers stop their frame when the landing or ending step returns true, because the action or
 * part has changed.
 */
#include "fighters/heltor/heltor_skill_steps.h"

#include "fighters/heltor/heltor_ids.h"

namespace heltor {

using namespace fighter_kit;

// Ids come in groups of five from 500, the first two on the ground: 511 gives 1, 512 gives 2 and
// is an air form.
bool IsAirForm(std::int16_t action) {
    return (action - 500) % 5 >= 2;
}

bool IsCForm(std::int16_t action) {
    return SkillButton(action) == kSkillButtonC;
}

int RunningSkillLevel(const Heltor& t) {
    return SkillLevel(t, SkillCardIndex(t.action));
}

void PaySkill(Heltor& t) {
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

void BeginSkill(Heltor& t, bool grounded) {
    BeginSkillUpdate(t, grounded, SkillCardIndex(t.action));
}

bool AirSkillLanded(Heltor& t, std::int16_t landingPart) {
    if (t.part == landingPart) {
        t.FollowFloor();
        return false;
    }
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    t.y = t.GetFloorHeight();
    t.GotoPart(landingPart);
    return true;
}

bool StepSkillEnds(Heltor& t, std::int16_t landingPart) {
    if (StepSkill(t, kStand)) return true;
    return landingPart >= 0 && FallAfterAirSkill(t, landingPart);
}

SkillPoint AtHand(const Heltor& t) {
    const CharacterFrameData* frame = t.characterFrame;
    if (!frame) return {t.x, t.y};
    const FramePoint& hand = frame->framePoints[kEffectPoint];
    // Frame points count y downwards while the stage counts it upwards, hence the minus.
    return {t.x + static_cast<float>(hand.x) * t.facing, t.y - static_cast<float>(hand.y)};
}

void SpawnSkillObject(Heltor& t, std::int16_t id, float x, float y, std::int8_t layer,
                      std::initializer_list<float> params, std::int8_t facing) {
    t.CreateObject(id, x, y, facing == 0 ? t.facing : facing, layer, params.begin(),
                   static_cast<std::int32_t>(params.size()));
}

}  // namespace heltor
