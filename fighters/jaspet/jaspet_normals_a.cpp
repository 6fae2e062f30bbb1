// The A attacks 300-330: strikes of the fighter's own frames on the ground (a four-hit
// chain) and in the air; the forward and down-forward A can be held for a second strike.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

// Runs the fighter's close-range attacks as pairs of a set-up and a per-frame program. The set-up
// decides whether dash speed survives and arms one hit; the program then checks floor or landing,
// brakes, steps the animation and fires cues on given frames. That order matters, because a
// program returns as soon as the action has ended, and the cues test the frame reached by the
// step. Hold, momentum and hit state live on the fighter and are shared by set-up and program.
constexpr std::int32_t kHookStanding = 0;
constexpr std::int32_t kHookLow = 1;

void Arm(Jaspet& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}
// An attack out of a dash keeps its speed.
void KeepMomentum(Jaspet& t) {
    if (!t.momentumFlag) t.StopMotion();
}
// vx falls by `step` a frame down to `floor`, never raised to it.
void BrakeDownTo(Jaspet& t, float step, float floor) {
    // With step 0.5 and floor 3, a speed of 3.2 becomes 3, not 2.7, while a speed of 2 is left
    // alone.
    if (t.vx > floor) t.vx = std::max(floor, t.vx - step);
}
// Without momentum, braking from frame `from`; with it, the momentum brake.
void BrakeSlideOrAfter(Jaspet& t, std::int16_t from, float step) {
    // Carried momentum is braked from the first update; `from` delays only the ordinary brake.
    if (t.momentumFlag) {
        BrakeMomentum(t, step);
    } else if (t.frame >= from) {
        BrakeForward(t, step);
    }
}
// Arming again restores hitsLeft and clears the earlier result, so the later frames count as a
// fresh hit.
void SecondHit(Jaspet& t) {
    Arm(t);
    PlayCommonSound(kSoundStrike);
}

// Set-ups ----------------------------------------------------------------------------
void EnterStrike(Jaspet& t) {
    KeepMomentum(t);
    Arm(t);
}
void EnterForward(Jaspet& t) {
    // This must run before momentumFlag is cleared. In the other order the flag would always read
    // zero and the dash speed would be lost.
    KeepMomentum(t);
    Arm(t);
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}
// Unlike the forward A, this drops any dash speed, whatever the momentum flag said.
void EnterDownForward(Jaspet& t) {
    t.momentumFlag = 0;
    Arm(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterDashA(Jaspet& t) {
    t.vx = 15.0f;
    t.vy = 0.0f;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    Arm(t);
}
void EnterJumpA(Jaspet& t) {
    t.actionCounter() = 0;
    Arm(t);
}
void EnterJumpHeld(Jaspet& t) {
    Arm(t);
    t.holdFlag() = 1;
}
void EnterJumpUpA(Jaspet& t) {
    EnterJumpHeld(t);
    t.StopMotion();
}
void EnterComboSecond(Jaspet& t) {
    t.momentumFlag = 0;
    Arm(t);
}

// Ground programs --------------------------------------------------------------------
// 300 close A and 330 back A.
void UpdateClose(Jaspet& t) {
    if (!GroundAttackGoesOn(t, kHookStanding)) return;
    BrakeMomentum(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 1)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 301 far A and 322 the chain's neutral fourth hit: a step in, then the strike.
void UpdateStepIn(Jaspet& t, float stepIn) {
    if (!GroundAttackGoesOn(t, kHookStanding)) return;
    // Braking precedes the step, so the 3.0 set on reaching frame 3 is kept for that update and
    // first reduced in the next one.
    BrakeSlideOrAfter(t, 3, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 1)) t.vx = stepIn;
    if (AtFrame(t, 3)) {
        t.vx = 3.0f;
        PlayCommonSound(kSoundStrike);
    }
}
void UpdateFar(Jaspet& t) {
    UpdateStepIn(t, 7.5f);
}
void UpdateComboFourth(Jaspet& t) {
    UpdateStepIn(t, 10.0f);
}

// 302 forward A: a lunge; held, a second, longer lunge.
void UpdateForward(Jaspet& t) {
    if (t.FollowFloor()) return;
    // The set-up starts the hold flag at 1 and releasing A clears it, so at frame 5 a set flag
    // means the button was held throughout.
    ReleaseClearsHold(t, kJaspetButtonA);
    BrakeForward(t, 1.0f);
    t.StepAnimation();
    // Stepping from part 0 into part 1 means the strike without a hold has run out, so the action
    // ends. The part 1 cues further down belong to the held strike.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 0) {
        if (AtFrame(t, 1)) t.vx = 10.0f;
        if (AtFrame(t, 5)) {
            if (t.holdFlag()) {
                HeldFlash(t, -44.0f, 53.0f);
            } else {
                t.vx = 17.5f;
                PlayCommonSound(kSoundStrike);
            }
        }
    } else if (AtFrame(t, 1)) {
        t.vx = 18.5f;
        PlayCommonSound(kSoundStrike);
    }
}

void UpdateCrouchA(Jaspet& t) {
    if (!GroundAttackGoesOn(t, kHookStanding)) return;
    BrakeMomentum(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 1)) PlayCommonSound(kSoundSwing);
}

// 304 down-forward A: a low strike; held, a second one.
void UpdateDownForward(Jaspet& t) {
    if (!GroundAttackGoesOn(t, kHookLow)) return;
    ReleaseClearsHold(t, kJaspetButtonA);
    BrakeForward(t, 0.3f);
    if (StepEndsIn(t, kCrouch)) return;
    // As with the forward A, running into part 1 by animation ends the move, so an unheld strike
    // does not continue into the second one.
    if (PartStarted(t, 1)) {
        t.SetAction(kCrouch);
        return;
    }
    if (t.part == 0 && AtFrame(t, 3)) {
        if (t.holdFlag()) {
            HeldFlash(t, -33.0f, 23.0f);
        } else {
            t.vx = 5.0f;
            PlayCommonSound(kSoundStrike);
        }
    } else if (t.part == 1 && AtFrame(t, 1)) {
        t.vx = 6.0f;
        PlayCommonSound(kSoundStrike);
    }
}

void UpdateDashA(Jaspet& t) {
    if (!GroundAttackGoesOn(t, kHookLow)) return;
    // The 15 set at frame 2 is untouched in that update, then falls to 13.5 and 12 once frame 3 is
    // reached.
    if (t.frame >= 3) BrakeForward(t, 1.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = 15.0f;
    }
}

void UpdateComboSecond(Jaspet& t) {
    if (!GroundAttackGoesOn(t, kHookStanding)) return;
    if (t.frame >= 2) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

void UpdateComboThird(Jaspet& t) {
    if (!GroundAttackGoesOn(t, kHookLow)) return;
    // Frame 2 is left out of both brakes: the old speed is cut by 2.0 an update up to frame 1,
    // then the 10.0 set at frame 2 is cut by 1.5 from frame 3.
    if (t.frame <= 1) BrakeForward(t, 2.0f);
    if (t.frame >= 3) BrakeForward(t, 1.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = 10.0f;
    }
}

// 323 the chain's forward fourth hit: a ground impact that shakes the stage.
void UpdateComboFourthForward(Jaspet& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.9f);
    if (StepEndsIn(t, kStand)) return;
    // The part test keeps the impact to part 0; frame 4 of a later part would not repeat it.
    if (t.part == 0 && AtFrame(t, 4)) GroundImpact(t);
}

void UpdateComboFourthDown(Jaspet& t) {
    if (!GroundAttackGoesOn(t, kHookLow)) return;
    BrakeForward(t, 0.3f);
    if (StepEndsIn(t, kCrouch)) return;
    if (t.part == 0 && AtFrame(t, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 5.0f;
    }
}

// Air programs -----------------------------------------------------------------------
void UpdateJumpA(Jaspet& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (t.part == 0 && AtFrame(t, 2)) PlayCommonSound(kSoundHeavySwing);
}

// 307 jumping forward A: a diving kick forward.
void UpdateJumpForwardA(Jaspet& t) {
    if (AirAttackLanded(t)) return;
    // From 15 at 0.5 an update, the dive takes 24 updates to slow to 3, and it keeps that speed
    // afterwards.
    if (t.frame >= 6) BrakeDownTo(t, 0.5f, 3.0f);
    if (StepEndsIn(t, kFall)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part != 0) return;
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 15.0f;
        t.vy = 7.5f;
        t.gravity = 0.5f;
    }
    if (AtFrame(t, 8)) t.gravity = 0.5f;
}

// 308 jumping down A: two hits, with a dust trail that follows the fighter.
void UpdateJumpDownA(Jaspet& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (t.part != 0) return;
    // The last parameter picks part 1, the glow that follows this action. It removes itself once
    // the owner leaves the jumping down A, so no clean-up is needed here.
    if (AtFrame(t, 1)) Spawn(t, kObjectDust, t.x, t.y, kLayerFront, {0.0f, 0.0f, 1.0f});
    if (AtFrame(t, 4)) PlayCommonSound(kSoundStrike);
    if (AtFrame(t, 7)) SecondHit(t);
}

// 309 jumping up A: a rising two-hit kick.
void UpdateJumpUpA(Jaspet& t) {
    if (AirAttackLanded(t)) return;
    // The set-up stopped all motion, so before frame 3 the speed is under the floor of 2 and stays
    // as it is. After the 8.0 launch it takes 20 updates to come down to 2.
    BrakeDownTo(t, 0.3f, 2.0f);
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 8.0f;
        t.vy = 14.5f;
        t.gravity = 0.85f;
    }
    // Gravity drops from 0.85 to 0.1 just before the second hit, so the fighter hangs in the air,
    // then 0.5 from frame 10 brings on the fall.
    if (AtFrame(t, 7)) t.gravity = 0.1f;
    if (AtFrame(t, 8)) SecondHit(t);
    if (AtFrame(t, 10)) t.gravity = 0.5f;
}

// Several actions share a set-up or a program, so a change to EnterStrike or UpdateClose reaches
// more than one attack. The dust glow also compares the owner's action with kJumpDownA, so the
// entry and that test must keep using the same constant.
constexpr Jaspet::Entry kJaspetNormalsAEntries[] = {
    {300, 300, EnterStrike, UpdateClose},
    {301, 301, EnterStrike, UpdateFar},
    {302, 302, EnterForward, UpdateForward},
    {kCrouchA, kCrouchA, EnterStrike, UpdateCrouchA},
    {304, 304, EnterDownForward, UpdateDownForward},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterJumpA, UpdateJumpA},
    {307, 307, EnterJumpHeld, UpdateJumpForwardA},
    {kJumpDownA, kJumpDownA, EnterJumpHeld, UpdateJumpDownA},
    {309, 309, EnterJumpUpA, UpdateJumpUpA},
    {320, 320, EnterComboSecond, UpdateComboSecond},
    {321, 321, EnterStrike, UpdateComboThird},
    {322, 322, EnterStrike, UpdateComboFourth},
    {kComboFourthForward, kComboFourthForward, EnterStrike, UpdateComboFourthForward},
    {324, 324, EnterStrike, UpdateComboFourthDown},
    {330, 330, EnterStrike, UpdateClose},
};

}  // namespace

namespace jaspet {

// The array has static storage, so the returned view stays valid for the whole run.
std::span<const Jaspet::Entry> NormalAttackActions() {
    return kJaspetNormalsAEntries;
}

}  // namespace jaspet
