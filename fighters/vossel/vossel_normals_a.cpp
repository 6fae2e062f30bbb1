// Vossel's A attacks on the ground: the jab 300 and its string 320-322 after contact, the far
// strike 301, the forward strike 302 and the low strike 304 (both held for a stronger part
// 1), the crouching jab 303, the dash strike 305 and the back jab 330.
#include "effects/common_sound.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_normals_a_local {

using namespace vossel;
using fighter_kit::BrakeForward;
using fighter_kit::GroundAttackGoesOn;

// The floor and the attacks' interrupt hook (`reason` 1 for the strikes that may be
// interrupted as they land); false when the frame stops.
bool GoesOn(Vossel& t, std::int32_t reason) {
    return GroundAttackGoesOn(t, reason);
}

// 300, 301 (held), 303 and 330.
void EnterJab(Vossel& t) {
    StopUnlessSliding(t);
    Arm(t);
}
void EnterHeldStrike(Vossel& t) {
    EnterJab(t);
    // The hold counts only from the start of the strike: ReleaseClearsHold drops the flag when A
    // is let go, and nothing in these attacks sets it again before ChargeSwitches looks at it.
    t.holdFlag() = 1;
}
void EnterLowStrike(Vossel& t) {
    t.momentumFlag = 0;
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterDashStrike(Vossel& t) {
    // The dash strike sets its own speed whatever the run's was. Its update has no Slide, only a
    // brake of 1.5 from frame 4, which uses up the 15 in ten ticks.
    t.vx = 15.0f;
    t.vy = 0.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
}
// 320 stops its momentum too; 321 and 322 only stop.
void EnterStringOpener(Vossel& t) {
    t.StopMotion();
    t.momentumFlag = 0;
    Arm(t);
}
void EnterString(Vossel& t) {
    t.StopMotion();
    Arm(t);
}

// Shared by 300 and 330. The step comes before the frame tests, so they see the frame just
// reached, and a true StepEnds must return at once or the lines below would write speed into the
// action that follows. The lunge of 10 is set after the brake, so the brake first cuts it on the
// next tick.
void RunJab(Vossel& t) {
    Slide(t);
    if (t.frame >= 2) BrakeForward(t, 0.75f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 2)) {
        t.vx = 10.0f;
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}
void UpdateJab(Vossel& t) {
    if (!GoesOn(t, 0)) return;
    RunJab(t);
}
// 330 follows the floor without the interrupt hook.
void UpdateBackJab(Vossel& t) {
    // FollowFloor has the opposite sense to GoesOn: true means stop here.
    if (t.FollowFloor()) return;
    RunJab(t);
}

void UpdateFarStrike(Vossel& t) {
    ReleaseClearsHold(t, kVosselButtonA);
    if (!GoesOn(t, 0)) return;
    Slide(t);
    if (t.frame >= 5) BrakeForward(t, 1.5f);
    // This adds to the brake above. In part 0, frame 4 slows by 0.5, and from frame 5 both lines
    // apply, 2.0 a tick.
    if ((t.part == 0 && t.frame >= 4) || (t.part == 1 && t.frame >= 3)) BrakeForward(t, 0.5f);
    if (StepEnds(t, kStand, kStand)) return;
    // ChargeSwitches is called only as frame 2 starts, because FrameStarted is tested first. When
    // it moves the strike to part 1, the 15 is skipped and part 1 sets its own 17.5.
    if (FrameStarted(t, 0, 2) && !ChargeSwitches(t, 0, 2, -55.0f, 97.0f)) t.vx = 15.0f;
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kSoundSwing);
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 1, 1)) t.vx = 17.5f;
    if (FrameStarted(t, 1, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
}

void UpdateForwardStrike(Vossel& t) {
    ReleaseClearsHold(t, kVosselButtonA);
    if (!GoesOn(t, 1)) return;
    Slide(t);
    if (StepEnds(t, kStand, kStand)) return;
    if (FrameStarted(t, 0, 3) && !ChargeSwitches(t, 0, 3, 42.0f, 84.0f)) t.vx = 15.0f;
    if (FrameStarted(t, 1, 1)) t.vx = 15.0f;
    // The lunge lasts one animation frame and then stops dead as the strike lands. A charged
    // strike leaves part 0 at frame 3, before its frame 4, so just one of the two crushes happens,
    // at 4 or at 8.
    if (FrameStarted(t, 0, 4) || FrameStarted(t, 1, 2)) {
        FloorCrush(t, t.part == 0 ? 4.0f : 8.0f);
        t.momentumFlag = 0;
        t.vx = 0.0f;
    }
}

void UpdateCrouchJab(Vossel& t) {
    if (!GoesOn(t, 0)) return;
    Slide(t, 0.6f);
    // The jab ends in the crouch, not in the stand.
    if (StepEnds(t, kCrouch)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundHeavySwing);
}

void UpdateLowStrike(Vossel& t) {
    ReleaseClearsHold(t, kVosselButtonA);
    if (!GoesOn(t, 0)) return;
    BrakeForward(t, 2.0f);
    if (StepEnds(t, kStand, kStand)) return;
    // A strike that charges here is not plain, so its sound and push wait for frame 1 of part 1.
    // The push of 8 is gone after four ticks of the 2.0 brake.
    const bool plain = FrameStarted(t, 0, 3) && !ChargeSwitches(t, 0, 3, 0.0f, 95.0f);
    if (plain || FrameStarted(t, 1, 1)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 8.0f;
    }
}

void UpdateDashStrike(Vossel& t) {
    if (!GoesOn(t, 1)) return;
    if (t.frame >= 4) BrakeForward(t, 1.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 4)) PlayCommonSound(kSoundStrike);
}

void UpdateStringOpener(Vossel& t) {
    if (!GoesOn(t, 0)) return;
    if (t.frame >= 4) BrakeForward(t, 0.75f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 2)) {
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 3)) t.PlayCharacterSound(kSoundSwing);
}

void UpdateStringSecond(Vossel& t) {
    if (!GoesOn(t, 1)) return;
    if (t.frame >= 4) BrakeForward(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = 15.0f;
        t.momentumFlag = 0;
    }
    // The lunge of 15 set at frame 3 ends here, with the crush.
    if (AtFrame(t, 4)) {
        FloorCrush(t, 8.0f);
        t.vx = 0.0f;
    }
}

void UpdateStringLast(Vossel& t) {
    if (!GoesOn(t, 1)) return;
    BrakeForward(t, 2.0f);
    if (StepEnds(t, kStand, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 8.0f;
    }
}

// Each row gives the first and last action it covers, then its enter and update functions. The
// ground A rows of the input table start these ten actions, so an action added there needs a row
// here.
constexpr Vossel::Entry kVosselNormalsA[] = {
    {300, 300, EnterJab, UpdateJab},
    {301, 301, EnterHeldStrike, UpdateFarStrike},
    {302, 302, EnterHeldStrike, UpdateForwardStrike},
    {303, 303, EnterJab, UpdateCrouchJab},
    {304, 304, EnterLowStrike, UpdateLowStrike},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {320, 320, EnterStringOpener, UpdateStringOpener},
    {321, 321, EnterString, UpdateStringSecond},
    {322, 322, EnterString, UpdateStringLast},
    {330, 330, EnterJab, UpdateBackJab},
};

}  // namespace vossel_normals_a_local
using namespace vossel_normals_a_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> NormalAttackActions() {
    return kVosselNormalsA;
}

}  // namespace vossel
