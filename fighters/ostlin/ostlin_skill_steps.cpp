/*
 * Shared steps for the skill actions, which work out card and button from the running action, so
 * that callers pass the fighter and use EnterSkill on entry and BeginSkill at the start of an
 * update.
 */
#include "fighters/ostlin/ostlin_skill_steps.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/skill_frame.h"
#include "fighters/ostlin/ostlin.h"

namespace ostlin {

using namespace fighter_kit;

std::int8_t SkillIndex(const Ostlin& t) {
    return SkillCardIndex(t.action);
}

int Level(const Ostlin& t) {
    return SkillLevel(t, SkillIndex(t));
}

void EnterSkill(Ostlin& t, bool keepMotion) {
    const std::int8_t index = SkillIndex(t);
    // This path leaves vx and vy alone, so the caller can scale them.
    if (keepMotion) {
        t.skillSlot = index;
        t.hitResult = 0;
        return;
    }
    EnterSkillFrame(t, index, SkillMotion::kStop);
}

void BeginSkill(Ostlin& t, bool grounded) {
    BeginSkillUpdate(t, grounded, SkillIndex(t));
}

bool SkillButtonUp(Ostlin& t) {
    // The flag must be refreshed before it is read.
    ReleaseClearsHold(t, SkillButton(t.action));
    return t.holdFlag() == 0;
}

bool OtherButtonHeld(const Ostlin& t) {
    const int other = SkillButton(t.action) == kSkillButtonB ? kSkillButtonC : kSkillButtonB;
    return t.heldCounts[other] > 0;
}

void Spend(Ostlin& t) {
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

bool AirSkillFalls(Ostlin& t, int landingPart) {
    if (t.part == landingPart) {
        t.FollowFloor();
        return false;
    }
    return FallAndLand(t, landingPart);
}

void ApproachVx(Ostlin& t, float step, float limit) {
    // The clamp prevents overshoot: 9 with step 2 and limit 10 gives 10.
    t.vx = t.vx < limit ? std::min(limit, t.vx + step) : std::max(limit, t.vx - step);
}

}  // namespace ostlin
