// The A attacks 300-330: close strikes that lunge and chain on contact, the charged leap and
// slide, and the air strikes, two of which fire a shot when charged.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {

using namespace qolbey;
using namespace fighter_kit;

// The second argument of GroundAttackGoesOn, chosen for each strike separately from the pose it
// ends in: 303 passes kStanding and ends in kCrouch, while 304, 305 and 322 pass kCrouching and
// end in kStand.
constexpr std::int32_t kStanding = 0;
constexpr std::int32_t kCrouching = 1;

// Clears the last contact and allows one hit. The enter functions call it, and 309 calls it again
// in the middle of the action to get its second hit.
void Arm(Qolbey& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

// 300, 301, 303, 321, 322, 330.
void EnterStrike(Qolbey& t) {
    // A set momentumFlag lets the speed of the previous action carry into the strike, where
    // BrakeMomentum handles it; otherwise the strike starts from rest.
    if (!t.momentumFlag) t.StopMotion();
    Arm(t);
}
void EnterLeap(Qolbey& t) {
    EnterStrike(t);
    // Cleared only after EnterStrike has read it. Clearing it first would stop the fighter each
    // time and lose the run-up that part 0 brakes.
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}
void EnterSlide(Qolbey& t) {
    t.momentumFlag = 0;
    Arm(t);
    t.StopMotion();
    // The button counts as held from the start. Nothing here sets the flag again later, so a
    // release cannot be taken back by pressing once more.
    t.holdFlag() = 1;
}
void EnterDashStrike(Qolbey& t) {
    t.vy = 0.0f;
    t.momentumFlag = 0;
    t.vx = 17.5f;
    t.gravity = 0.0f;
    Arm(t);
}
// Leaves speed and gravity alone, so the strike goes on from the jump it was started in.
void EnterAirStrike(Qolbey& t) {
    t.actionCounter() = 0;
    Arm(t);
}
void EnterAirCharged(Qolbey& t) {
    Arm(t);
    t.holdFlag() = 1;
}
void EnterDive(Qolbey& t) {
    t.actionCounter() = 0;
    t.gravity = 0.5f;
    Arm(t);
}
void EnterChainTwo(Qolbey& t) {
    t.momentumFlag = 0;
    Arm(t);
}

// 300 close strike and 330 back strike.
void UpdateClose(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.5f);
    // The animation steps here, so the frame tests below see the new frame. Once the action has
    // ended they must not run, hence the return.
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

// 301: lunges on frame 3 and brakes from there.
void UpdateFar(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.5f);
    // Tested before the step, while the brake of 0.5 below comes after it. The frame 4 speed of
    // 10.0 is thus cut to 9.5 at once, and later updates on frame 5 and after lose 1.5 + 0.5 = 2.0
    // each.
    if (FromFrame(t, 5)) BrakeForward(t, 1.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) t.vx = 30.0f;
    if (AtFrame(t, 4)) {
        t.vx = 10.0f;
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
    if (FromFrame(t, 4)) BrakeForward(t, 0.5f);
}

// 302: part 1 winds up; let go early it leaps short (part 2), held past sequence time 12 it
// leaps long (part 3); the landings are parts 4 and 5.
constexpr int kLeapWindUp = 1;
constexpr int kShortLeap = 2;
constexpr int kLongLeap = 3;
constexpr int kShortLanding = 4;
constexpr int kLongLanding = 5;

// The fall is applied earlier in UpdateLeap, so the full vy lasts until the next update. The short
// leap's 4.0 turns downward on the 8th update after takeoff, the long leap's 7.5 on the 14th.
void LeapOff(Qolbey& t, float vx, float vy) {
    t.PlayCharacterSound(kVoiceLeap);
    t.vx = vx;
    t.vy = vy;
    t.gravity = 0.55f;
}

void UpdateLeap(Qolbey& t) {
    if ((t.part == 0 || t.part == kLeapWindUp || t.part == kShortLanding) && t.FollowFloor()) {
        return;
    }
    if (t.frame <= 1) ReleaseClearsHold(t, kButtonA);
    if (t.part == 0) BrakeForward(t, 0.75f);
    if (t.part == kShortLeap || t.part == kLongLeap) {
        // Gravity comes before the landing test, so that the test sees this frame's speed.
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.PlayCharacterSound(kVoiceLand);
            t.GotoPart(t.part == kShortLeap ? kShortLanding : kLongLanding);
            PutOnFloor(t);
            t.vy = 0.0f;
            // The landing part is already set, so the brake just below takes this to 4.5 in the
            // same update.
            t.vx = 5.0f;
        }
    }
    if (t.part >= kShortLanding) BrakeForward(t, 0.5f);
    if (t.StepAnimation() || PartStarted(t, kLongLanding)) {
        t.SetAction(kStand);
        return;
    }
    // The wind-up's decision comes first, so that a leap takes off on its first frame.
    if (t.part == kLeapWindUp) {
        if (t.partTicks == 2) ChargeGlow(t, 0.0f, 68.0f);
        // A release counts only on ticks 0 and 1. From tick 2, when the glow appears, the long
        // leap is settled: part 1 runs until tick 13 whether or not A is still down.
        if (!t.holdFlag() && t.partTicks < 2) {
            t.NextPart();
        } else if (t.partTicks > 12) {
            t.GotoPart(kLongLeap);
        }
    }
    if (PartStarted(t, kShortLeap)) LeapOff(t, 15.5f, 4.0f);
    if (PartStarted(t, kLongLeap)) LeapOff(t, 18.5f, 7.5f);
}

// 303 crouching strike.
void UpdateCrouching(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    BrakeMomentum(t, 0.6f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundSwing);
}

// 304: tapped it slides on frame 4 of part 0; held, part 1 slides farther.
void UpdateSlide(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kCrouching)) return;
    BrakeForward(t, 2.0f);
    ReleaseClearsHold(t, kButtonA);
    // A tapped slide ends when part 0 runs out into part 1. The held slide enters part 1 by
    // NextPart further down, after this test, so its first frame does not end the action.
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        if (t.holdFlag()) {
            t.NextPart();
            ChargeGlow(t, 75.0f, 98.0f);
        } else {
            t.vx = 15.0f;
            PlayCommonSound(kSoundHeavySwing);
        }
    }
    if (FrameStarted(t, 1, 1)) {
        t.vx = 25.0f;
        PlayCommonSound(kSoundHeavySwing);
    }
    // The brake of 2.0 an update would let the 25.0 run on; this stops the held slide outright.
    if (FrameStarted(t, 1, 4)) t.vx = 0.0f;
}

// 305 dash strike.
void UpdateDashStrike(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kCrouching)) return;
    // The 17.5 set on entry stays whole until frame 5.
    if (FromFrame(t, 5)) BrakeForward(t, 1.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) PlayCommonSound(kSoundHeavySwing);
}

// 306 air strike: part 1 holds for 12 frames.
void UpdateAirStrike(Qolbey& t) {
    if (AirAttackLanded(t)) return;
    if (t.part == 1 && t.partTicks > 12) t.NextPart();
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 1)) PlayCommonSound(kSoundSwing);
}

// 307 and 308: the strike pushes the fighter back up on frame 5 of part 0 with a muzzle
// flare; held through frame 3, part 1 fires the air shot 804 instead.
struct AirShotForm {
    float vx;
    float vy;
    float muzzleX;
    float muzzleY;
    // Passed to the sparkle in this order; in both forms the first value equals the shot's angle.
    float flare[3];
    float angle;
};
constexpr AirShotForm kAirForwardShot = {-8.0f, 7.0f, 67.0f, 110.0f, {0.0f, 0.0f, 1.0f}, 0.0f};
constexpr AirShotForm kAirDownShot = {-4.0f, 8.0f, 30.0f, 30.0f, {60.0f, 1.0f, 1.0f}, 60.0f};
constexpr float kAirShotSpeed = 20.0f;
constexpr std::int32_t kAirShotReleaseTicks = 5;

void PushBack(Qolbey& t, const AirShotForm& form) {
    t.PlayCharacterSound(kVoiceAirShot);
    t.vx = form.vx;
    t.vy = form.vy;
    t.gravity = 0.5f;
}

// Both forms start in part 0. If A is still held at frame 3, part 1 takes over and fires the shot;
// otherwise part 0 runs on to the flare at frame 5.
void UpdateAirCharged(Qolbey& t, const AirShotForm& form) {
    ReleaseClearsHold(t, kButtonA);
    if (AirAttackLanded(t)) return;
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3) && t.holdFlag()) t.NextPart();
    if (FrameStarted(t, 0, 5)) {
        PushBack(t, form);
        SpawnAt(t, kObjectSparkle, form.muzzleX, form.muzzleY,
                {form.flare[0], form.flare[1], form.flare[2]});
    }
    if (t.part == 1 && t.frame == 0) {
        if (!t.holdFlag() && t.partTicks < kAirShotReleaseTicks) {
            // Ticks 0 to 4 still allow a return to the uncharged strike. The hold flag is 0 by
            // now, so frame 3 cannot send it back into part 1.
            t.GotoPart(0);
            t.frame = 3;  // on from frame 3, the frame's picture kept
        } else if (t.partTicks == kAirShotReleaseTicks) {
            ChargeGlow(t, -70.0f, 180.0f);
        }
    }
    if (FrameStarted(t, 1, 3)) {
        PushBack(t, form);
        SpawnAt(t, kObjectAirShot, form.muzzleX, form.muzzleY, {form.angle, kAirShotSpeed, 0.0f});
        // Set as the shot leaves, whether or not it hits anything.
        t.hitResult = kHitStaggered;
    }
}
void UpdateAirForward(Qolbey& t) {
    UpdateAirCharged(t, kAirForwardShot);
}
void UpdateAirDown(Qolbey& t) {
    UpdateAirCharged(t, kAirDownShot);
}

// 309: rises on frame 3 and hits again on frame 4.
void UpdateAirRising(Qolbey& t) {
    t.vy -= t.gravity;
    // Forward speed falls by 0.3 an update but not below 2.0: 10.0 gets there in 27 updates, and a
    // slower drift such as 1.0 is raised to 2.0. Backward speed is left alone.
    if (t.vx > 0.0f) t.vx = std::max(2.0f, t.vx - 0.3f);
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 10.0f;
        t.vy = 15.0f;
        t.gravity = 0.85f;
    }
    // Without this the hit used up earlier would leave none for frame 4.
    if (AtFrame(t, 4)) Arm(t);
}

// 310 air dive, landing into part 2.
void UpdateDive(Qolbey& t) {
    if (t.part == 2) {
        BrakeForward(t, 1.0f);
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(2);
            PutOnFloor(t);
            t.vy = 0.0f;
            t.gravity = 0.0f;
            t.hitResult = kHitStaggered;
        }
    }
    if (t.StepAnimation()) {
        // Reached when the animation ends; a positive stickY goes straight into the crouch.
        t.SetAction(t.stickY > 0 ? kCrouch : kStandUp);
        return;
    }
    if (FrameStarted(t, 0, 7)) PlayCommonSound(kSoundStrike);
}

// 320-322: the chain after contact.
void UpdateChainTwo(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    // EnterChainTwo does not stop the fighter, so this brakes whatever speed the previous strike
    // left.
    if (FromFrame(t, 2)) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}
void UpdateChainThree(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kStanding)) return;
    if (FromFrame(t, 4)) BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundHeavySwing);
        t.vx = 7.5f;
        t.momentumFlag = 0;
    }
}
void UpdateChainFour(Qolbey& t) {
    if (!GroundAttackGoesOn(t, kCrouching)) return;
    // The 15.0 set on frame 4 holds through frame 5, then goes in 5 updates of 3.0.
    if (FromFrame(t, 6)) BrakeForward(t, 3.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        t.vx = 15.0f;
        SpawnAt(t, kObjectSparkle, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    }
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

// Each row gives its action number twice, then the enter and update functions. 300 and 330 share
// both.
constexpr Qolbey::Entry kNormalsAEntries[] = {
    {300, 300, EnterStrike, UpdateClose},        {301, 301, EnterStrike, UpdateFar},
    {302, 302, EnterLeap, UpdateLeap},           {303, 303, EnterStrike, UpdateCrouching},
    {304, 304, EnterSlide, UpdateSlide},         {305, 305, EnterDashStrike, UpdateDashStrike},
    {306, 306, EnterAirStrike, UpdateAirStrike}, {307, 307, EnterAirCharged, UpdateAirForward},
    {308, 308, EnterAirCharged, UpdateAirDown},  {309, 309, EnterAirCharged, UpdateAirRising},
    {310, 310, EnterDive, UpdateDive},           {320, 320, EnterChainTwo, UpdateChainTwo},
    {321, 321, EnterStrike, UpdateChainThree},   {322, 322, EnterStrike, UpdateChainFour},
    {330, 330, EnterStrike, UpdateClose},
};

}  // namespace

namespace qolbey {

// The table has static storage, so the view stays valid after the return.
std::span<const Qolbey::Entry> NormalAttackActions() {
    return kNormalsAEntries;
}

}  // namespace qolbey
