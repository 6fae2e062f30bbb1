// Grubbar's A attacks: body blows whose hit the boss's own frames carry, each with the hit
// effect 848 riding along (300-330 on the ground, 306-309 in the air). Near the opponent the
// jab 300 chains into 320 and 321 on contact; further than 180 the far blow 301 comes out.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "effects/common_sound.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace {
namespace grubbar_normals_a_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr float kSlideStep = 0.5f;
constexpr float kLowSlideStep = 0.6f;

// Kinds of the riding hit 848 by blow.
constexpr float kRideJab = 1.0f;
constexpr float kRideLow = 2.0f;
constexpr float kRideFar = 3.0f;
constexpr float kRideLunge = 4.0f;
constexpr float kRideSweep = 5.0f;
constexpr float kRideAir = 6.0f;
constexpr float kRideAirKick = 7.0f;
constexpr float kRideAirDown = 8.0f;
constexpr float kRideDash = 10.0f;
constexpr float kRideFinisher = 12.0f;

// A grounded blow's frame before its timeline: floor, the hook, the slide; false when the
// frame stops there.
bool GroundFrame(Grubbar& t, float slideStep) {
    // Callers return at once on false, so none of their own frame tests run on a frame that has
    // already stopped here.
    if (!GroundAttackGoesOn(t, 0)) return false;
    Slide(t, slideStep);
    return true;
}

void EnterJab(Grubbar& t) {
    // Speed carried in from the action before survives while momentumFlag is set; otherwise the
    // boss stops. UpdateJab clears the flag at frame 3.
    if (!t.momentumFlag) t.StopMotion();
    Arm(t, 1);
}

void EnterHeldJab(Grubbar& t) {
    // The flag starts raised and a release takes it down in UpdateLunge, so a flag still up at
    // frame 4 means the button was held all the way.
    EnterJab(t);
    t.holdFlag() = 1;
}

void EnterCombo(Grubbar& t) {
    // Unlike EnterJab, a chained blow drops carried speed unconditionally, so 320 starts from rest
    // and gets its step from UpdateFarBlow.
    t.momentumFlag = 0;
    t.StopMotion();
    Arm(t, 1);
}

void EnterFinisher(Grubbar& t) {
    t.StopMotion();
    Arm(t, 1);
}

void EnterSweep(Grubbar& t) {
    t.momentumFlag = 0;
    Arm(t, 1);
    t.StopMotion();
    t.holdFlag() = 1;
}

void EnterDashBlow(Grubbar& t) {
    // The dash speed must be in place on entry, because UpdateDashBlow brakes from its first frame
    // instead of waiting for a later one.
    t.vx = 12.0f;
    t.vy = 0.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t, 1);
}

// 300 and 330.
void UpdateJab(Grubbar& t) {
    if (!GroundFrame(t, kSlideStep)) return;
    // True means the animation ran out and the boss has changed to kStand, so the frame tests
    // below must not run against the new action. The other blows follow the same pattern with
    // their own closing action.
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) RideHit(t, kRideJab);
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

// 301 and 320: a step in with the blow.
void UpdateFarBlow(Grubbar& t) {
    if (!GroundFrame(t, kSlideStep)) return;
    // The step's speed of 4 is set at frame 2 and braking waits until frame 5, which leaves frames
    // 2 to 4 to close the distance.
    if (t.frame > 4) BrakeForward(t, 0.15f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        t.vx = 4.0f;
        t.momentumFlag = 0;
        RideHit(t, kRideFar);
    }
    if (AtFrame(t, 3)) t.PlayCharacterSound(kSoundThud);
}

void UpdateFinisher(Grubbar& t) {
    if (!GroundFrame(t, kSlideStep)) return;
    if (t.frame > 3) BrakeForward(t, 0.3f);
    if (StepEndsIn(t, kStand)) return;
    // The step begins one frame before the riding hit, so the boss is already moving in when the
    // hit appears at frame 3.
    if (AtFrame(t, 2)) t.vx = 4.5f;
    if (AtFrame(t, 3)) {
        t.PlayCharacterSound(kSoundThud);
        t.momentumFlag = 0;
        RideHit(t, kRideFinisher);
    }
}

// 322: no input starts it.
void UpdateStep(Grubbar& t) {
    // This shares the step-in pattern of the far blow but makes no RideHit call, so no object 848
    // comes from here.
    if (!GroundFrame(t, kSlideStep)) return;
    if (t.frame > 3) BrakeForward(t, 0.2f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) t.vx = 4.0f;
    if (AtFrame(t, 4)) t.PlayCharacterSound(kSoundThud);
}

// 302: held through frame 4 it charges and lunges from part 1.
void UpdateLunge(Grubbar& t) {
    // The release is read before GroundFrame can return, so letting go counts even on a frame that
    // stops there.
    ReleaseClearsHold(t, kButtonA);
    if (!GroundFrame(t, kSlideStep)) return;
    // Braking starts two frames after the lunge in both versions: tapped, it lunges at frame 4 and
    // brakes from 6; charged, it lunges at frame 1 of part 1 and brakes from 3.
    const int brakeFrom = t.part == 0 ? 6 : 3;
    if (t.frame >= brakeFrom) BrakeForward(t, 1.2f);
    if (StepEndsIn(t, kStand)) return;
    // Part 1 belongs to the charged version. A tapped blow whose animation runs on into it is over
    // and goes to kStand. The charge's own jump to part 1 comes below this check and returns, so
    // the two cases stay apart.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    const auto lunge = [&t] {
        RideHit(t, kRideLunge);
        t.vx = 10.0f;
        t.momentumFlag = 0;
    };
    if (FrameStarted(t, 0, 4)) {
        if (t.holdFlag()) {
            t.GotoPart(1);
            ChargeFlash(t, -43.0f, 162.0f);
            return;
        }
        lunge();
    }
    // The thud follows the lunge by one frame in either version: frame 5 after 4, or frame 2 after
    // 1.
    if (FrameStarted(t, 0, 5) || FrameStarted(t, 1, 2)) t.PlayCharacterSound(kSoundThud);
    if (FrameStarted(t, 1, 1)) lunge();
}

void UpdateLow(Grubbar& t) {
    if (!GroundFrame(t, kLowSlideStep)) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 1)) {
        PlayCommonSound(kSoundHeavySwing);
        RideHit(t, kRideLow);
    }
}

// 304: held through frame 3 it charges and sweeps from part 1.
void UpdateSweep(Grubbar& t) {
    ReleaseClearsHold(t, kButtonA);
    if (!GroundFrame(t, kLowSlideStep)) return;
    const int brakeFrom = t.part == 0 ? 5 : 3;
    if (t.frame >= brakeFrom) {
        BrakeForward(t, 0.15f);
        if (t.vx <= 0.0f) t.momentumFlag = 0;
    }
    if (StepEndsIn(t, kCrouch)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kCrouch);
        return;
    }
    const auto sweep = [&t] {
        t.vx = 2.0f;
        PlayCommonSound(kSoundStrike);
    };
    if (FrameStarted(t, 0, 3)) {
        // The hit is sent before the hold test, so a charged sweep sends two, one here and one at
        // frame 1 of part 1, while a tapped sweep sends just this one.
        RideHit(t, kRideSweep);
        if (t.holdFlag()) {
            t.GotoPart(1);
            ChargeFlash(t, -20.0f, 50.0f);
            return;
        }
        sweep();
    }
    if (FrameStarted(t, 1, 1)) {
        sweep();
        RideHit(t, kRideSweep);
    }
}

void UpdateDashBlow(Grubbar& t) {
    if (!GroundFrame(t, kSlideStep)) return;
    BrakeForward(t, 0.2f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 1)) {
        // The object is created directly because it sits off the boss: 40 behind and 120 up. With
        // x at 500 that is 460 when facing is 1 and 540 when it is -1. The kind goes third.
        const float params[] = {0.0f, 0.0f, kRideDash};
        t.CreateObject(kObjectRidingHit, t.x - 40.0f * t.facing, t.y + 120.0f, t.facing,
                       kLayerFront, params, 3);
    }
    if (AtFrame(t, 2)) PlayCommonSound(kSoundHeavySwing);
}

// The air blows: falling, landing into 10, running out into the fall.
bool AirFrame(Grubbar& t) {
    // Landing is tested before the animation step, so a blow that touches down and runs out on the
    // same frame lands instead of going to kFall.
    if (AirAttackLanded(t)) return false;
    return !StepEndsIn(t, kFall);
}

void EnterAirBlow(Grubbar& t) {
    t.actionCounter() = 0;
    Arm(t, 1);
}

void EnterHeldAirBlow(Grubbar& t) {
    Arm(t, 1);
    t.holdFlag() = 1;
}

void EnterAirDownBlow(Grubbar& t) {
    Arm(t, 4);
    t.holdFlag() = 1;
}

void UpdateAirBlow(Grubbar& t) {
    if (!AirFrame(t)) return;
    if (FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        RideHit(t, kRideAir);
    }
}

void UpdateAirKick(Grubbar& t) {
    ReleaseClearsHold(t, kButtonA);
    // Forward speed loses 0.5 a frame but is held at 2 or more, so the 12.5 set at frame 1 takes
    // 21 frames to reach the minimum. A boss drifting backward on entry is also put at 2 forward.
    t.vx = std::max(2.0f, t.vx - 0.5f);
    if (!AirFrame(t)) return;
    if (FrameStarted(t, 0, 1)) {
        t.vx = 12.5f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
    }
    if (FrameStarted(t, 0, 2)) RideHit(t, kRideAirKick);
    if (FrameStarted(t, 0, 3)) t.PlayCharacterSound(kSoundThud);
    if (FrameStarted(t, 0, 8)) t.gravity = 0.6f;
}

// 308: up to four hits, re-armed on frames 6, 7 and 8.
void UpdateAirDownBlow(Grubbar& t) {
    ReleaseClearsHold(t, kButtonA);
    if (!AirFrame(t)) return;
    if (FrameStarted(t, 0, 4)) RideHit(t, kRideAirDown);
    if (FrameStarted(t, 0, 5)) PlayCommonSound(kSoundStrike);
    // Clearing the contact result lets the same blow connect again. The first hit and these three
    // resets make up the 4 given to Arm.
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 0, 7) || FrameStarted(t, 0, 8)) t.hitResult = 0;
}

void UpdateAirUpBlow(Grubbar& t) {
    if (!AirFrame(t)) return;
    if (FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundStrike);
        t.vx *= 0.5f;
        t.vy = 5.0f;
        t.gravity = 0.5f;
    }
    if (FrameStarted(t, 0, 7)) t.gravity = 0.5f;
}

// 310 (no input starts it): a charge along the floor that hits every six frames of
// contact, then a hop into the fall.
void EnterCharge(Grubbar& t) {
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.actionCounter() = 0;
    Arm(t, 99);
    t.gravity = 0.5f;
}

void ReArmAfterSix(Grubbar& t) {
    // The count advances only while a contact result stands, so frames without contact neither add
    // to it nor reset it.
    if (t.hitResult == 0) return;
    if (++t.actionCounter() >= 6) {
        t.actionCounter() = 0;
        t.hitResult = 0;
    }
}

void UpdateCharge(Grubbar& t) {
    ReArmAfterSix(t);
    // The second call makes part 1 count each contact frame twice: the counter reads 2, 4, then 6,
    // so the hit is re-armed after three frames there, against six in the other parts.
    if (t.part == 1) ReArmAfterSix(t);
    if (t.part == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            PutOnFloor(t);
            t.SetAction(kFall);
            return;
        }
    }
    if (StepEndsIn(t, kFall)) return;
    if (t.part != 1) return;
    if (t.partTicks == 0) t.vx = 15.0f;
    // The swing sounds at ticks 0, 8, 16 and 24; the part is left at tick 31, before a fifth could
    // play.
    if (t.partTicks % 8 == 0) PlayCommonSound(kSoundSwing);
    if (t.partTicks > 30) {
        t.NextPart();
        // The hop needs its upward speed here because part 2 subtracts gravity each frame and ends
        // at the first landing. The charge's 15 forward is halved to 7.5.
        t.vy = 6.0f;
        t.vx *= 0.5f;
    }
}

// Rows share functions, so an edit to EnterJab reaches 300, 301, 303, 322 and 330, and 302 through
// EnterHeldJab. UpdateFarBlow serves both 301 and 320.
constexpr Grubbar::Entry kGrubbarNormalsA[] = {
    {300, 300, EnterJab, UpdateJab},
    {301, 301, EnterJab, UpdateFarBlow},
    {302, 302, EnterHeldJab, UpdateLunge},
    {303, 303, EnterJab, UpdateLow},
    {304, 304, EnterSweep, UpdateSweep},
    {305, 305, EnterDashBlow, UpdateDashBlow},
    {306, 306, EnterAirBlow, UpdateAirBlow},
    {307, 307, EnterHeldAirBlow, UpdateAirKick},
    {308, 308, EnterAirDownBlow, UpdateAirDownBlow},
    {309, 309, EnterHeldAirBlow, UpdateAirUpBlow},
    {310, 310, EnterCharge, UpdateCharge},
    {320, 320, EnterCombo, UpdateFarBlow},
    {321, 321, EnterFinisher, UpdateFinisher},
    {322, 322, EnterJab, UpdateStep},
    {330, 330, EnterJab, UpdateJab},
};

}  // namespace grubbar_normals_a_local
using namespace grubbar_normals_a_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> NormalAttackActions() {
    return kGrubbarNormalsA;
}

}  // namespace grubbar
