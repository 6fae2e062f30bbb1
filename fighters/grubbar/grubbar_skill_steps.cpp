/*
 * Runs what the boss's card skills share. A ground or air entry clears the momentum flag and the
 * first action counter; the matching per-frame check then sets the card slot, handles floor or
 * gravity and steps the skill. A false return means the skill doesn't go on, so the caller should
 * stop there. Paying for the skill is a separate call.
 */
#include "fighters/grubbar/grubbar_skill_steps.h"

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/skill_frame.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace grubbar {

namespace {

constexpr int kLandingPart = 2;

}  // namespace

int CardLevel(const Grubbar& t, int cardIndex) {
    return fighter_kit::SkillLevel(t, cardIndex);
}

void EnterGroundShot(Grubbar& t) {
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    MarkContact(t);
}

void EnterAirShot(Grubbar& t) {
    HangInTheAir(t);
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    MarkContact(t);
}

bool GroundSkillGoesOn(Grubbar& t, int endingPart) {
    if (t.FollowFloor()) return false;
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
    if (fighter_kit::StepSkill(t, kStand)) return false;
    // A negative endingPart turns this check off, leaving the end to StepSkill.
    if (endingPart >= 0 && fighter_kit::PartStarted(t, endingPart)) {
        t.SetAction(kStand);
        return false;
    }
    return true;
}

bool AirSkillGoesOn(Grubbar& t, int landingFrom) {
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
    if (t.part == kLandingPart) {
        if (t.FollowFloor()) return false;
    } else {
        t.vy -= t.gravity;
        // Part 1 may land at once; an earlier part must first reach frame landingFrom, which keeps
        // a skill begun near the floor from landing too soon.
        const bool mayLand = t.part == 1 || t.frame >= landingFrom;
        if (mayLand && fighter_kit::LandIn(t, kLandingPart)) return false;
    }
    if (fighter_kit::StepSkill(t, kStand)) return false;
    if (fighter_kit::PartStarted(t, 1) || fighter_kit::PartStarted(t, kLandingPart)) {
        t.SetAction(kFall);
        return false;
    }
    return true;
}

void PaySkill(Grubbar& t) {
    fighter_kit::GainSkillCardGauge(t);
    fighter_kit::SpendSkillSpirit(t);
}

}  // namespace grubbar
