/*
 * Carries the frame logic Halmet's skills share, on top of fighter_kit's own steps. Air forms run
 * AirSkillFalls before StepAirSkill, ground forms StepGroundSkill. A true result means that a
 * landing or a change of action has taken the frame, so the caller must return without running its
 * own steps.
 */
#include "fighters/halmet/halmet_skill_steps.h"

#include "fighters/halmet/halmet_ids.h"

namespace halmet {

namespace {

constexpr std::int16_t kLandingPart = 2;

}  // namespace

std::int8_t SkillIndexOf(const Halmet& t) {
    return fighter_kit::SkillCardIndex(t.action);
}

int OwnSkillLevel(const Halmet& t) {
    return fighter_kit::SkillLevel(t, SkillIndexOf(t));
}

void PaySkill(Halmet& t) {
    fighter_kit::GainSkillCardGauge(t);
    fighter_kit::SpendSkillSpirit(t);
}

void SlowForAirSkill(Halmet& t) {
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
}

bool StepGroundSkill(Halmet& t, bool part1Ends) {
    if (fighter_kit::StepSkill(t, kStand)) return true;
    if (part1Ends && fighter_kit::PartStarted(t, 1)) {
        t.SetAction(kStand);
        return true;
    }
    return false;
}

bool AirSkillFalls(Halmet& t, std::int16_t landingFrom) {
    if (t.part == kLandingPart) return t.FollowFloor();
    t.vy -= t.gravity;
    // The && skips LandIn before `landingFrom`, so touching the floor earlier doesn't cut the
    // skill short.
    if (t.frame >= landingFrom && fighter_kit::LandIn(t, kLandingPart)) return true;
    return false;
}

bool StepAirSkill(Halmet& t) {
    if (fighter_kit::StepSkill(t, kStand)) return true;
    if (fighter_kit::PartStarted(t, 1) || fighter_kit::PartStarted(t, kLandingPart)) {
        t.SetAction(kFall);
        return true;
    }
    return false;
}

}  // namespace halmet
