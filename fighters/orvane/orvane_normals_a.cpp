// The A attacks 300-330: strikes on the ground (a four-hit chain after contact, a far step,
// a held lunge, the dash strike) and in the air (a diving spin among them). Most of them
// show a strike effect 848 that rides along with the fighter.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_attack_steps.h"
#include "fighters/orvane/orvane_ids.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundStrike = 0;

// Set-ups ----------------------------------------------------------------------------
void EnterStrike(Orvane& t) {
    // A set momentumFlag lets the speed the fighter came with run on into the strike, where the
    // programs brake it; without the flag the strike starts from a stop.
    if (!t.momentumFlag) t.StopMotion();
    Arm(t);
}
void EnterHeldStrike(Orvane& t) {
    EnterStrike(t);
    // UpdateLunge clears this through ReleaseClearsHold, so a 1 still here at 0:2 means A was held
    // from the start.
    t.holdFlag() = 1;
}
void EnterLowLunge(Orvane& t) {
    t.vy = 0.0f;
    t.gravity = 0.0f;
    Arm(t);
    t.StopMotion();
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}
void EnterDashA(Orvane& t) {
    // vx counts along the facing, positive forward, so it takes no t.facing as the x positions do.
    t.vx = 10.0f;
    t.momentumFlag = 0;
    t.actionFrames() = 0;
    Arm(t);
}
void EnterChainThird(Orvane& t) {
    t.momentumFlag = 0;
    Arm(t);
}
void EnterChainFourth(Orvane& t) {
    t.StopMotion();
    Arm(t);
}
void EnterAirStrike(Orvane& t) {
    // UpdateAirForwardA reads a 1 here as the thrust having begun; one left by an earlier action
    // would force vx to at least 2.0 from the first frame.
    t.actionCounter() = 0;
    Arm(t);
}
void EnterAirDive(Orvane& t) {
    Arm(t);
    t.StopMotion();
}

// Ground programs --------------------------------------------------------------------
// 300 near A, 320 second A and 330 back A.
bool NearStep(Orvane& t) {
    BrakeMomentum(t, 0.5f);
    if (StepEndsIn(t, kStand)) return true;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
    return false;
}
void UpdateNear(Orvane& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    NearStep(t);
}
// The near strikes take their first step as they start.
void EnterNear(Orvane& t) {
    EnterStrike(t);
    // 300 and 330 enter here; 320 enters through EnterStrike and takes its first step in
    // UpdateNear.
    NearStep(t);
}

void UpdateFar(Orvane& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    BrakeMomentum(t, 0.5f);
    if (t.frame >= 5) BrakeForward(t, 0.2f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = 2.0f;
        t.momentumFlag = 0;
        StrikeEffect(t, kLayerFront, 0.0f);
    }
    if (AtFrame(t, 4)) {
        t.PlayCharacterSound(kOwnSoundStrike);
        t.momentumFlag = 0;
    }
}

// 302: held through 0:2 it lunges twice as far in its charged part 1.
void UpdateLunge(Orvane& t) {
    if (!GroundAttackGoesOn(t, 1)) return;
    BrakeMomentum(t, 0.5f);
    ReleaseClearsHold(t, kOrvaneButtonA);
    // Part 1 is for the held lunge alone: a plain one whose part 0 runs out into it goes to
    // standing, while NextPart below enters it on purpose.
    if (StepEndsIn(t, kStand) || PlayedOutInto(t, 1, kStand)) return;
    if (FrameStarted(t, 0, 2)) {
        // The return keeps the plain 10.0 from being set. The plain lunge moves at 10.0 from 0:2
        // to 0:4, the held one at 20.0 from 1:1 to 1:3, two animation frames each.
        if (t.holdFlag()) {
            t.NextPart();
            Effect(t, kEffectCharge, t.x - 92.0f * t.facing, t.y + 224.0f);
            return;
        }
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 0, 4) || FrameStarted(t, 1, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 0.0f;
    }
    if (FrameStarted(t, 1, 1)) {
        t.vx = 20.0f;
        t.momentumFlag = 0;
    }
}

void UpdateLow(Orvane& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    if (t.momentumFlag) BrakeMomentum(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundSwing);
}

void UpdateLowLunge(Orvane& t) {
    if (!GroundAttackGoesOn(t, 1)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEndsIn(t, kCrouch) || PlayedOutInto(t, 1, kCrouch)) return;
    if (FrameStarted(t, 0, 1)) StrikeEffect(t, kLayerBack, 6.0f);
    if (FrameStarted(t, 0, 4)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 0.0f;
    }
}

void UpdateDashA(Orvane& t) {
    if (!GroundAttackGoesOn(t, 1)) return;
    if (t.frame >= 5) BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) StrikeEffect(t, kLayerFront, 2.0f);
    if (AtFrame(t, 3)) t.PlayCharacterSound(kOwnSoundStrike);
}

void UpdateChainThird(Orvane& t) {
    if (!GroundAttackGoesOn(t, 0)) return;
    // The brake runs before the frame 3 cue, so the new 5.0 is whole on the tick that sets it and
    // is then braked by 2.0 a call: 3.0, 1.0, stop.
    if (t.frame >= 2) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = 5.0f;
        t.momentumFlag = 0;
        StrikeEffect(t, kLayerFront, 5.0f);
    }
    if (AtFrame(t, 4)) {
        t.PlayCharacterSound(kOwnSoundStrike);
        t.momentumFlag = 0;
    }
}

void UpdateChainFourth(Orvane& t) {
    if (!GroundAttackGoesOn(t, 1)) return;
    BrakeForward(t, 0.75f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 3)) PlayCommonSound(kSoundStrike);
    if (AtFrame(t, 4)) t.vx = 0.0f;
}

// Air programs -----------------------------------------------------------------------
// The fall of 306, 307 and 309: a landing stands them on the floor in 10.
bool AirStrikeGoesOn(Orvane& t) {
    // False means the action has already changed to the landing or the fall, so callers must leave
    // before their frame cues.
    if (AirAttackLanded(t)) return false;
    return !StepEndsIn(t, kFall);
}

void UpdateAirA(Orvane& t) {
    if (!AirStrikeGoesOn(t)) return;
    if (AtFrame(t, 2)) StrikeEffect(t, kLayerFront, 1.0f);
    if (AtFrame(t, 5)) t.PlayCharacterSound(kOwnSoundStrike);
}

void UpdateAirForwardA(Orvane& t) {
    // After the thrust at frame 4 each call keeps nine tenths of vx but no less than 2.0: 15.0,
    // 13.5, 12.15 and so on, with 2.0 reached on the 20th call.
    if (t.actionCounter() == 1) t.vx = std::max(2.0f, t.vx * 0.9f);
    if (!AirStrikeGoesOn(t) || PlayedOutInto(t, 1, kFall)) return;
    if (AtFrame(t, 2)) StrikeEffect(t, kLayerFront, 3.0f);
    if (AtFrame(t, 4)) {
        t.vx = 15.0f;
        // With vy and gravity at zero the thrust flies level until frame 10 gives gravity back.
        t.vy = 0.0f;
        t.gravity = 0.0f;
        t.PlayCharacterSound(kOwnSoundStrike);
        t.actionCounter() = 1;
    }
    if (AtFrame(t, 10)) t.gravity = 0.5f;
}

void UpdateAirUpA(Orvane& t) {
    if (!AirStrikeGoesOn(t)) return;
    if (AtFrame(t, 2)) StrikeEffect(t, kLayerFront, 2.0f);
    if (AtFrame(t, 3)) t.PlayCharacterSound(kOwnSoundStrike);
}

// 308: hangs in part 0, dives spinning in part 1 and lands into part 2.
void UpdateAirDive(Orvane& t) {
    if (t.part == 2 && t.FollowFloor()) return;
    if (t.part == 1) {
        t.pivotX = 0.0f;
        t.pivotY = 135.0f;
        t.rotationZ += 35.0f;
        // In 20 ticks the spin covers 700 degrees, so the sound comes about once in two turns.
        if (t.partTicks % 20 == 0) PlayCommonSound(kSoundStrike);
        if (t.IsLanding()) {
            // The dive can meet the floor at any angle, so the rotation must be reset or the
            // landing part would be drawn tilted.
            t.rotationZ = 0.0f;
            t.StopMotion();
            PutOnFloor(t);
            t.NextPart();
        }
    }
    // Ends in standing, where 306, 307 and 309 end in the fall, since part 2 plays on the floor.
    if (StepEndsIn(t, kStand)) return;
    // Tested after the step, which is what moves part 0 on to part 1. Equal speeds ahead and down
    // give a 45 degree dive, and the spin above starts on the next call.
    if (PartStarted(t, 1)) {
        t.vx = 7.5f;
        t.vy = -7.5f;
    }
}

constexpr Orvane::Entry kNormalsAEntries[] = {
    {300, 300, EnterNear, UpdateNear},
    {301, 301, EnterStrike, UpdateFar},
    {302, 302, EnterHeldStrike, UpdateLunge},
    {303, 303, EnterStrike, UpdateLow},
    {304, 304, EnterLowLunge, UpdateLowLunge},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterAirStrike, UpdateAirA},
    {307, 307, EnterAirStrike, UpdateAirForwardA},
    {308, 308, EnterAirDive, UpdateAirDive},
    {309, 309, EnterAirStrike, UpdateAirUpA},
    {320, 320, EnterStrike, UpdateNear},
    {321, 321, EnterChainThird, UpdateChainThird},
    {322, 322, EnterChainFourth, UpdateChainFourth},
    {330, 330, EnterNear, UpdateNear},
};

}  // namespace

namespace orvane {

// The table has static storage, so the span stays valid after the return.
std::span<const Orvane::Entry> NormalAttackActions() {
    return kNormalsAEntries;
}

}  // namespace orvane
