/*
 * Shares the frame logic of the stream spells, with the opening and the declaration the other
 * spells call too. EnterStreamSpell resets the spread, the clock and the volley count, and
 * UpdateStreamSpell then runs every frame in a fixed order: backdrop and movement, clock and
 * volley, then the animation step and its cues. A true result from the fall, hold or step helpers
 * ends the frame, so the later cues are skipped.
 */
#include "fighters/morvath/morvath_spell_steps.h"

#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace morvath {

bool OpenSpellFrame(Morvath& t, bool grounded) {
    if (grounded && t.FollowFloor()) return false;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    return true;
}

void Declare(Morvath& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

namespace {

constexpr std::int16_t kStreamLandingPart = 3;
constexpr std::int32_t kStreamHold = 60;

}  // namespace

void EnterStreamSpell(Morvath& t) {
    t.actionValues[0] = 10.0f;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 0;
    t.StopMotion();
}

void UpdateStreamSpell(Morvath& t, void (*volley)(Morvath& t, std::int16_t clock)) {
    const bool air = IsAirStream(t);
    if (!OpenSpellFrame(t, !air)) return;
    if (air && FallOrLandIn(t, kStreamLandingPart)) return;
    // The clock advances before the cue below can set it to 1, so the volley first sees 2 with a
    // spread of 10.5, then 3 with 11.
    if (t.actionCounters[0] > 0) {
        ++t.actionCounters[0];
        t.actionValues[0] += 0.5f;
        volley(t, t.actionCounters[0]);
    }
    if (fighter_kit::HoldReached(t, 1, kStreamHold)) return;
    if (fighter_kit::StepEndsSpell(t)) return;
    if (air && PartStarted(t, kStreamLandingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        if (air) {
            Declare(t, 41.0f, 192.0f);
        } else {
            Declare(t, 33.0f, 188.0f);
        }
    }
    if (FrameStarted(t, 0, 4)) t.actionCounters[0] = 1;
    if (air && FrameStarted(t, 2, 2)) t.gravity = 0.5f;
}

}  // namespace morvath
