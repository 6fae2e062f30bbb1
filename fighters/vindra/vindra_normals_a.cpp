// The A attacks 300-309, 320-322 and 330: swings and lunges on the ground (the chain after
// contact, the low leaps of 302 and 304) and in the air, some carrying the slash 849. Each
// asks the circling blades of skill 510 to launch.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

// Speed taken off per call by the gentle brakes of 300, 301, 303, 321, 322 and 330.
constexpr float kSlide = 0.5f;

// With the momentum flag set, the speed brought into the attack is kept and the update programs
// brake it; without it the attack starts from rest.
void KeepMomentumOrStop(Vindra& t) {
    if (!t.momentumFlag) t.StopMotion();
}

// Set-ups ---------------------------------------------------------------------------------
// 300, 301, 303, 321, 322, 330.
void EnterSwing(Vindra& t) {
    RequestOrbitLaunch(t);
    KeepMomentumOrStop(t);
    Arm(t, 1);
}
void EnterForwardLeap(Vindra& t) {
    RequestOrbitLaunch(t);
    // Any carried speed is dropped whatever the flag says; the leap gets its own speed when
    // UpdateForwardLeap reaches part 1.
    t.StopMotion();
    t.momentumFlag = 0;
    Arm(t, 1);
    t.holdFlag() = 1;
}
void EnterLowLeap(Vindra& t) {
    RequestOrbitLaunch(t);
    t.momentumFlag = 0;
    Arm(t, 2);
    t.StopMotion();
    // Starts as held. UpdateLowLeap clears it once A is released, and if it is still 1 at frame 4
    // the longer leap is taken; starting from 0 would rule that leap out.
    t.holdFlag() = 1;
}
void EnterDashA(Vindra& t) {
    RequestOrbitLaunch(t);
    t.vy = 0.0f;
    // 12.5 is a floor, not a fixed speed: a dash at 15 goes on at 15, while one at 7.5 is raised
    // to 12.5.
    t.vx = std::max(t.vx, 12.5f);
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t, 1);
}
// Writes no speed or gravity, unlike EnterAirDown, so the swing carries on the arc it was started
// from.
void EnterAirA(Vindra& t) {
    t.actionCounter() = 0;
    RequestOrbitLaunch(t);
    Arm(t, 1);
}
void EnterAirForward(Vindra& t) {
    RequestOrbitLaunch(t);
    Arm(t, 1);
    t.holdFlag() = 1;
}
void EnterAirDown(Vindra& t) {
    // Cuts the motion to a fifth and turns gravity off, so the fighter nearly hangs until
    // UpdateAirDown restores gravity at frame 9. Entering with vx 10 and vy -15 leaves 2 and -3.
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
    EnterAirForward(t);
}
// The speed is left alone though the flag is cleared, so the approach slides into the hit until
// UpdateChainFirst brakes it.
void EnterChainFirst(Vindra& t) {
    RequestOrbitLaunch(t);
    t.momentumFlag = 0;
    Arm(t, 1);
}

// Ground programs -------------------------------------------------------------------------
// 300 and 330: a swing on frame 3.
void UpdateSwing(Vindra& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    BrakeMomentum(t, kSlide);
    // The animation steps before the frame checks, so those see the frame just arrived at. Once
    // the action has changed to kStand the return keeps this attack's cues from running in it.
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 301 and 321: a lunge of 20 for one frame, then 5 braking by 1.5.
void UpdateLunge(Vindra& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    BrakeMomentum(t, kSlide);
    // Tested before the step, so it still sees frame 3 on the tick that moves to frame 4. The 20
    // is therefore replaced by 5 unbraked, and the following ticks give 3.5, 2 and 0.5.
    if (t.frame >= 4) BrakeForward(t, 1.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = 20.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 4)) {
        t.vx = 5.0f;
        PlayCommonSound(kSoundHeavySwing);
    }
}

// 320: the chain's first hit.
void UpdateChainFirst(Vindra& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    // Also tested before the step: the tick that arrives at frame 2 plays the sound, and braking
    // begins on the next one.
    if (t.frame >= 2) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

// 322: the chain's last hit, launching the circling blades twice.
void UpdateChainLast(Vindra& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    BrakeForward(t, kSlide);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
        // EnterSwing has already asked once on entry, so with frames 3 and 4 this attack makes
        // three requests.
        RequestOrbitLaunch(t);
    }
    if (AtFrame(t, 4)) RequestOrbitLaunch(t);
}

// 303: the crouching swing, ending crouched.
void UpdateLowSwing(Vindra& t) {
    if (!GroundAttackGoesOn(t, 1)) return;
    BrakeMomentum(t, kSlide);
    if (StepEndsIn(t, kCrouch)) return;
    // The momentum flag is not cleared here, unlike at the swing of 300.
    if (AtFrame(t, 4)) PlayCommonSound(kSoundHeavySwing);
}

// 305: the A out of the dash.
void UpdateDashA(Vindra& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    // The entry speed of at least 12.5 is held through the early frames, and braking starts only
    // after the strike.
    if (t.frame >= 5) BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
}

// 302: a low forward leap; the landing recovers in part 2 and part 3 ends the attack.
void UpdateForwardLeap(Vindra& t) {
    // On a level floor the leap's arc takes about ten ticks, so the 24-tick limit matters only to
    // a leap that stays up longer; from then on FollowFloor is consulted in part 1 as well.
    const bool grounded = t.part == 0 || t.part == 2 || (t.part == 1 && t.partTicks > 24);
    if (grounded && t.FollowFloor()) return;
    if (t.part == 1) t.vy -= t.gravity;
    // Landing is tested apart from LandIn so that the sound plays on the same tick as the change
    // to part 2.
    if (t.part == 1 && t.IsLanding()) {
        PlayCommonSound(kSoundStrike);
        LandIn(t, 2);
        return;
    }
    if (t.StepAnimation() || Reached(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    // Set once, on arrival in part 1. Repeating it each tick would undo the gravity taken off
    // above, and the leap would never come down.
    if (Reached(t, 1)) {
        t.vx = 15.0f;
        t.vy = 4.0f;
        t.gravity = 0.85f;
    }
}

// 304: the leap (parts 0-3) or, with A held through frame 4, the longer leap (parts 4-7);
// each carries the slash 849 and hits twice.
struct LeapParts {
    std::int16_t crouch, leap, fall, landing;
    // floorSpeed is the lowest forward speed the leap may brake to in the air, not a speed on the
    // ground.
    float vx, vy, floorSpeed;
};
constexpr LeapParts kPlainLeap = {0, 1, 2, 3, 13.5f, 12.5f, 5.0f};
constexpr LeapParts kHeldLeap = {4, 5, 6, 7, 15.5f, 13.5f, 7.0f};

void UpdateLowLeap(Vindra& t) {
    ReleaseClearsHold(t, kButtonA);
    // The form is read from the part number alone, so the held leap's parts must all come after
    // the plain leap's.
    const LeapParts& leap = t.part >= kHeldLeap.crouch ? kHeldLeap : kPlainLeap;
    const bool airborne = t.part == leap.leap || t.part == leap.fall;
    const bool grounded = t.part == leap.crouch || t.part == leap.landing ||
                          (t.part == leap.fall && t.partTicks > 29);
    if (grounded && t.FollowFloor()) return;
    if (airborne) {
        t.vy -= t.gravity;
        // Loses 0.5 a tick down to the form's floor: 13.5 to 5 for the plain leap and 15.5 to 7
        // for the held one, 17 ticks either way.
        t.vx = std::max(leap.floorSpeed, t.vx - 0.5f);
        if (LandIn(t, leap.landing)) return;
    }
    // The plain leap's landing, part 3, is followed by part 4, which is the held leap's crouch.
    // Without this test a finished plain leap would run on into the held one.
    if (t.StepAnimation() || Reached(t, kHeldLeap.crouch)) {
        t.SetAction(kStand);
        return;
    }
    if (AtFrame(t, 4) && t.part == kPlainLeap.crouch && t.holdFlag()) {
        // Jumps to part 4 after the end test above and returns at once, so the jump is not taken
        // for the end of the plain leap.
        t.GotoPart(kHeldLeap.crouch);
        EffectAt(t, kEffectCharge, -17.0f, 72.0f);
        return;
    }
    if (Reached(t, leap.leap)) {
        t.vx = leap.vx;
        t.vy = leap.vy;
        t.gravity = 1.0f;
    }
    // The cues below belong to the leap part; without this guard the same frame numbers could fire
    // again in the crouch, the fall or the landing.
    if (t.part != leap.leap) return;
    if (AtFrame(t, 1)) SpawnAt(t, kObjectSlash, 0.0f, 0.0f, {0.0f, 1.0f, 1.0f});
    if (AtFrame(t, 2)) PlayCommonSound(kSoundStrike);
    if (AtFrame(t, 3)) RequestOrbitLaunch(t);
    if (AtFrame(t, 4)) t.hitResult = 0;  // the second hit
}

// Air programs ----------------------------------------------------------------------------
// 306: a swing on frame 5.
void UpdateAirA(Vindra& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 5)) PlayCommonSound(kSoundHeavySwing);
}

// 307: landing during the swing recovers on the ground in part 1.
void UpdateAirForward(Vindra& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (LandIn(t, 1)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    // Part 1 can be entered in two ways. A landing goes there through LandIn, which returns before
    // this line; getting here by the animation running on from part 0 means the swing ended in the
    // air, so the fighter falls instead of recovering.
    if (Reached(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part != 0) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundStrike);
    if (AtFrame(t, 4) || AtFrame(t, 5)) RequestOrbitLaunch(t);
}

// 308: the downward slash, dropping from frame 9.
void UpdateAirDown(Vindra& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (Reached(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (AtFrame(t, 6)) {
        PlayCommonSound(kSoundHeavySwing);
        SpawnAt(t, kObjectSlash, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    }
    if (AtFrame(t, 8) || AtFrame(t, 9)) RequestOrbitLaunch(t);
    // Ends the hang begun in EnterAirDown, which had set gravity to 0.
    if (AtFrame(t, 9)) t.gravity = 0.6f;
}

// 309: the rising slash.
void UpdateAirUp(Vindra& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (Reached(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (AtFrame(t, 2)) {
        // Replaces whatever vertical speed the jump had, so the rise is the same from any arc: 12
        // at 0.8 a tick is spent after 15 ticks. The horizontal speed is kept.
        t.gravity = 0.8f;
        t.vy = 12.0f;
    }
    if (AtFrame(t, 4)) SpawnAt(t, kObjectSlash, 0.0f, 0.0f, {0.0f, 0.0f, 1.0f});
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        RequestOrbitLaunch(t);
    }
    if (AtFrame(t, 6)) RequestOrbitLaunch(t);
}

// Each row gives the first and last action id, the set-up and the per-frame program. Programs are
// shared between rows, so an edit to UpdateSwing changes 300 and 330, and one to UpdateLunge
// changes 301 and 321.
constexpr Vindra::Entry kNormalsA[] = {
    {300, 300, EnterSwing, UpdateSwing},
    {301, 301, EnterSwing, UpdateLunge},
    {302, 302, EnterForwardLeap, UpdateForwardLeap},
    {303, 303, EnterSwing, UpdateLowSwing},
    {304, 304, EnterLowLeap, UpdateLowLeap},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterAirA, UpdateAirA},
    {307, 307, EnterAirForward, UpdateAirForward},
    {308, 308, EnterAirDown, UpdateAirDown},
    {309, 309, EnterAirForward, UpdateAirUp},
    {320, 320, EnterChainFirst, UpdateChainFirst},
    {321, 321, EnterSwing, UpdateLunge},
    {322, 322, EnterSwing, UpdateChainLast},
    {330, 330, EnterSwing, UpdateSwing},
};

}  // namespace

namespace vindra {

// The span refers to the constant table above, which lasts as long as the program, so callers may
// keep it.
std::span<const Vindra::Entry> NormalAActions() {
    return kNormalsA;
}

}  // namespace vindra
