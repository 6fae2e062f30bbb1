// Nebbit's A attacks on the ground: the jab 300 and its chain 320-323, the far lunge 301,
// the chargeable forward and low strikes 302 and 304, the low jab 303, the dash strike 305
// and the back strike 330.
#include "effects/common_sound.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_normals_a_local {

using namespace nebbit;
using fighter_kit::BrakeForward;
using fighter_kit::BrakeMomentum;

// Second argument of GroundGoesOn. It is not tied to the action a strike ends in: 303 passes
// kStanding and ends in kCrouch.
constexpr std::int32_t kStanding = 0;
constexpr std::int32_t kCrouching = 1;

// 300, 301, 303, 321, 322, 323, 330.
void EnterStrike(Nebbit& t) {
    StopUnlessSliding(t);
    Arm(t);
}
// 302 and 304 may be charged by holding A.
void EnterChargedStrike(Nebbit& t) {
    // Same start as EnterStrike, but momentumFlag is cleared here instead of on the strike frame,
    // and the hold is set for the update to test.
    StopUnlessSliding(t);
    Arm(t);
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}
void EnterLowStrike(Nebbit& t) {
    t.momentumFlag = 0;
    Arm(t);
    // Stops outright, where 302 goes through StopUnlessSliding, so 304 starts with no carried
    // speed and its moves come from UpdateLowStrike alone.
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterDashStrike(Nebbit& t) {
    t.vy = 0.0f;
    // The speed is set once on entry and stays untouched until UpdateDashStrike starts to brake at
    // frame 4.
    t.vx = 8.5f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
}
// 320 keeps its velocity.
void EnterChainOpener(Nebbit& t) {
    t.momentumFlag = 0;
    Arm(t);
}

// 300 and 330.
void UpdateJab(Nebbit& t) {
    // The early returns set the order of the tick: ground first, then braking, then the end of the
    // action. The sparks and sound come last, so a tick that leaves the action throws none.
    if (!GroundGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 4)) {
        HandSparks(t, 96.0f, 129.0f, 6.0f);
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

void UpdateFarLunge(Nebbit& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.5f);
    // Braking begins two frames after the push of frame 3, so the lunge runs at its full 10
    // through frames 3 and 4.
    if (t.frame >= 5) BrakeForward(t, 1.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) t.vx = 10.0f;
    if (AtFrame(t, 4)) {
        SparkBurst(t, 155.0f, 0.0f, 9.0f);
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

void UpdateForwardStrike(Nebbit& t) {
    // The release is read before ChargeSwitches below, so letting go of A on this very tick
    // already counts against the charge.
    ReleaseClearsHold(t, kNebbitButtonA);
    if (!GroundGoesOn(t, kCrouching)) return;
    // Parts 0 and 1 are the uncharged and the charged strike; later parts are not braked here.
    if (t.part <= 1) BrakeForward(t, 0.6f);
    if (StepEnds(t, kStand, kStand)) return;
    // A switch returns before the pushes below. It is tested at frame 3, the frame of the
    // uncharged push, so a strike that goes on to charge does not also get the speed of 10.
    if (ChargeSwitches(t, 3, 11.0f, 155.0f)) return;
    if (FrameStarted(t, 0, 3)) t.vx = 10.0f;
    if (FrameStarted(t, 1, 1)) t.vx = 12.0f;
    // One of the two tests fits each version: 0:5 comes two frames after the uncharged push at
    // 0:3, and 1:3 two frames after the charged one at 1:1.
    if (FrameStarted(t, 0, 5) || FrameStarted(t, 1, 3)) {
        PlayCommonSound(kSoundStrike);
        SparkBurst(t, 125.0f, 0.0f, 11.0f);
    }
}

void UpdateLowJab(Nebbit& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.6f);
    if (StepEnds(t, kCrouch)) return;
    if (AtFrame(t, 5)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateLowStrike(Nebbit& t) {
    ReleaseClearsHold(t, kNebbitButtonA);
    if (!GroundGoesOn(t, kCrouching)) return;
    // Braking comes before the speeds below are written, so each of them starts its frame whole
    // and is first reduced on the next tick.
    BrakeForward(t, 0.5f);
    if (StepEnds(t, kCrouch, kCrouch)) return;
    if (ChargeSwitches(t, 3, 11.0f, 88.0f)) return;
    // The step forward is a burst and a slower follow-through: 15 then 7.5 uncharged at 0:4 and
    // 0:5, 25 then 10 charged at 1:2 and 1:3.
    if (FrameStarted(t, 0, 4)) {
        t.vx = 15.0f;
        PlayCommonSound(kSoundStrike);
    }
    if (FrameStarted(t, 0, 5)) {
        t.vx = 7.5f;
        HandSparks(t, 0.0f, 0.0f, 10.0f);
    }
    if (FrameStarted(t, 1, 2)) {
        t.vx = 25.0f;
        PlayCommonSound(kSoundStrike);
    }
    if (FrameStarted(t, 1, 3)) {
        t.vx = 10.0f;
        SparkBurst(t, 155.0f, 0.0f, 10.0f);
    }
}

void UpdateDashStrike(Nebbit& t) {
    if (!GroundGoesOn(t, kCrouching)) return;
    if (t.frame >= 4) BrakeForward(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundStrike);
        SparkBurst(t, 155.0f, 0.0f, 9.0f);
    }
}

void UpdateChainOpener(Nebbit& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    // EnterChainOpener does not stop the fighter, so the speed brought in from the move before
    // carries through frames 0 and 1 and is braked only from here on.
    if (t.frame >= 2) BrakeForward(t, 2.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

// 321 goes on into 322 on any frame of its frame 7 while A is held.
void UpdateChainSecond(Nebbit& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    if (t.frame >= 4) BrakeForward(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
    // Tests the frame number, not its first tick, so A pressed late in frame 7 still continues the
    // chain. It stands last because SetAction replaces the running action.
    if (t.frame == 7 && t.heldCounts[kNebbitButtonA] > 0) t.SetAction(322);
}

void UpdateChainThird(Nebbit& t) {
    if (!GroundGoesOn(t, kStanding)) return;
    BrakeForward(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundStrike);
}

void UpdateChainLast(Nebbit& t) {
    if (!GroundGoesOn(t, kCrouching)) return;
    // The push of 15 comes at frame 5, is braked during frame 6 and is cut to 0 at frame 7, so the
    // lunge lasts two frames however much speed is left.
    if (t.frame >= 6) BrakeForward(t, 3.0f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 15.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 6)) HandSparks(t, 166.0f, 137.0f, 5.0f);
    if (AtFrame(t, 7)) t.vx = 0.0f;
}

// Each row gives a first and last action id, the step run on entry and the step run on each tick.
// 300 and 330 share both steps, so a change to UpdateJab alters both attacks.
constexpr Nebbit::Entry kNebbitNormalsA[] = {
    {300, 300, EnterStrike, UpdateJab},
    {301, 301, EnterStrike, UpdateFarLunge},
    {302, 302, EnterChargedStrike, UpdateForwardStrike},
    {303, 303, EnterStrike, UpdateLowJab},
    {304, 304, EnterLowStrike, UpdateLowStrike},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {320, 320, EnterChainOpener, UpdateChainOpener},
    {321, 321, EnterStrike, UpdateChainSecond},
    {322, 322, EnterStrike, UpdateChainThird},
    {323, 323, EnterStrike, UpdateChainLast},
    {330, 330, EnterStrike, UpdateJab},
};

}  // namespace nebbit_normals_a_local
using namespace nebbit_normals_a_local;
}  // namespace

namespace nebbit {

// The span points at a constant array with static storage, so it stays valid after the return.
std::span<const Nebbit::Entry> NormalAttackActions() {
    return kNebbitNormalsA;
}

}  // namespace nebbit
