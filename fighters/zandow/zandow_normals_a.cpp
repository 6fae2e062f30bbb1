// The A attacks 300-330 but the held 302 and 304: strikes on the ground (a four-hit chain
// after contact, a stepping far strike, the dash strike) and in the air.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr float kStepIn = 10.0f;
constexpr float kStepInKept = 0.25f;
constexpr float kDashSpeed = 17.5f;

// An attack out of a dash keeps its speed.
void KeepMomentum(Zandow& t) {
    if (!t.momentumFlag) t.StopMotion();
}

// Set-ups ----------------------------------------------------------------------------
void EnterStrike(Zandow& t) {
    KeepMomentum(t);
    Arm(t);
}
void EnterDashA(Zandow& t) {
    t.vy = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
    t.vx = kDashSpeed;
    t.gravity = 0.0f;
}
void EnterJumpA(Zandow& t) {
    t.actionCounter() = 0;
    Arm(t);
}
void EnterJumpHeld(Zandow& t) {
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.holdFlag() = 1;
}
void EnterLandingStrike(Zandow& t) {
    t.hitsLeft = 1;
    t.gravity = 0.5f;
    t.hitResult = 0;
}
void EnterChainSecond(Zandow& t) {
    t.momentumFlag = 0;
    Arm(t);
}

// Ground programs --------------------------------------------------------------------
// 300 near A and 330 back A: 1.0 a frame while sliding on momentum, else 0.5.
void UpdateNear(Zandow& t) {
    if (t.FollowFloor()) return;
    BrakeMomentum(t, 0.5f);
    BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

}  // namespace

// 301 far A: a step in, a strike, and the step cut to a quarter.
void zandow::UpdateFarStrike(Zandow& t) {
    if (t.FollowFloor()) return;
    BrakeMomentum(t, 0.5f);
    if (t.frame >= 7) BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) t.vx = kStepIn;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 7)) t.vx *= kStepInKept;
}

namespace {

void UpdateChainSecond(Zandow& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 7) t.vx -= 0.5f;
    if (t.vx < 0.0f) t.vx = 0.0f;
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) t.vx = kStepIn;
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 7)) t.vx *= kStepInKept;
}

// 321 and 322 end with their sequence or as their second part begins.
bool EndsOrSecondPart(Zandow& t) {
    if (StepEndsIn(t, kStand)) return true;
    if (!PartStarted(t, 1)) return false;
    t.SetAction(kStand);
    return true;
}

void UpdateChainThird(Zandow& t) {
    if (t.FollowFloor()) return;
    if (EndsOrSecondPart(t)) return;
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
}

void UpdateChainFourth(Zandow& t) {
    if (t.FollowFloor()) return;
    BrakeMomentum(t, 0.5f);
    if (EndsOrSecondPart(t)) return;
    if (FrameStarted(t, 0, 8)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 15.0f;
    }
    if (FrameStarted(t, 0, 10)) t.vx = 0.0f;
}

void UpdateCrouchA(Zandow& t) {
    if (t.FollowFloor()) return;
    if (t.momentumFlag) BrakeMomentum(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundSwing);
}

void UpdateDashA(Zandow& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 2) BrakeForward(t, 0.75f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundHeavySwing);
}

// Air programs -----------------------------------------------------------------------
// A landing ends the air attack in 10 with no fall left over.
bool LandedStill(Zandow& t) {
    if (!AirAttackLanded(t)) return false;
    t.gravity = 0.0f;
    t.vy = 0.0f;
    return true;
}

void UpdateJumpA(Zandow& t) {
    if (LandedStill(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundHeavySwing);
}

// 307 air forward A: landing before it connects costs the landing recovery of part 1.
void UpdateJumpForwardA(Zandow& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            if (t.hitResult != 0) {
                t.SetAction(kLanding);
            } else {
                t.GotoPart(1);
            }
            t.y = t.GetFloorHeight();
            t.StopMotion();
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) && !t.IsOnGround()) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
}

void UpdateJumpDownA(Zandow& t) {
    if (LandedStill(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 5)) PlayCommonSound(kSoundStrike);
}

void UpdateJumpUpA(Zandow& t) {
    if (LandedStill(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 5)) {
        if (t.vy < 8.0f) t.vy = 8.0f;
        t.gravity = 0.5f;
    }
    if (FrameStarted(t, 0, 6)) PlayCommonSound(kSoundStrike);
}

// 310: falls in part 0, slides to a stop in part 1 once landed.
void UpdateLandingStrike(Zandow& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            t.y = t.GetFloorHeight();
            t.NextPart();
        }
    } else {
        if (t.FollowFloor()) return;
        BrakeForward(t, 0.5f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) && !t.IsOnGround()) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
}

constexpr Zandow::Entry kZandowNormalsAEntries[] = {
    {300, 300, EnterStrike, UpdateNear},
    {301, 301, EnterStrike, UpdateFarStrike},
    {303, 303, EnterStrike, UpdateCrouchA},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterJumpA, UpdateJumpA},
    {307, 307, EnterJumpHeld, UpdateJumpForwardA},
    {308, 308, EnterJumpHeld, UpdateJumpDownA},
    {309, 309, EnterJumpHeld, UpdateJumpUpA},
    {310, 310, EnterLandingStrike, UpdateLandingStrike},
    {320, 320, EnterChainSecond, UpdateChainSecond},
    {321, 321, EnterStrike, UpdateChainThird},
    {322, 322, EnterStrike, UpdateChainFourth},
    {330, 330, EnterStrike, UpdateNear},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> NormalAttackActions() {
    return kZandowNormalsAEntries;
}

}  // namespace zandow
