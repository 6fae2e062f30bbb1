/*
 * Wraps the shared fighter kit for the skill actions, which read a level, pay once at release and,
 * in the air, apply the landing rule.
 */
#include "fighters/morvath/morvath_skill_steps.h"

#include "battle/fighter_kit/skill_frame.h"

namespace morvath {

namespace {

constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int16_t kSkillRecovery = 60;

}  // namespace

int LevelOf(const Morvath& t, int index) {
    return fighter_kit::SkillLevel(t, index);
}

void Release(Morvath& t) {
    t.ConsumeSpirit(kSkillSpirit, kSkillRecovery);
    fighter_kit::GainSkillCardGauge(t);
}

bool FallOrLandIn(Morvath& t, std::int16_t landingPart) {
    if (t.part >= landingPart) {
        t.FollowFloor();
        return false;
    }
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    fighter_kit::PutOnFloor(t);
    // With the part now at landingPart, the next call takes the floor branch above and gravity no
    // longer applies.
    t.GotoPart(landingPart);
    return true;
}

}  // namespace morvath
