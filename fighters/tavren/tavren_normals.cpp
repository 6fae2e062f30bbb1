// The A attacks 300-330: close strikes on the ground and in the air.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr int kNormalsButtonA = 0;
// Above this speed 304 loses 0.5 a tick. The held version's 18 comes down to 14 in eight ticks and
// is then left alone by this rule.
constexpr float kMaxSlide = 14.0f;

// Lets a run carry into the attack; without momentum the fighter starts from a standstill.
void StopUnlessMomentum(Tavren& t) {
    if (!t.momentumFlag) t.StopMotion();
}

// The attack may hit once more from its entry on.
void Arm(Tavren& t, std::int8_t hits) {
    // The chain rows of the input table read hitResult, so a value left from the previous attack
    // would open the next link without contact.
    t.hitResult = 0;
    t.hitChainLatch = 0;
    t.hitsLeft = hits;
}

// "Basic": one hit, no momentum, no contact yet, counted by the hit chain.
void Basic(Tavren& t) {
    Arm(t, 1);
    // Entries that use StopUnlessMomentum call it before Basic, since after this line the flag is
    // gone and the speed would always be stopped.
    t.momentumFlag = 0;
}

void EnterLight(Tavren& t) {
    StopUnlessMomentum(t);
    Arm(t, 1);
}
void EnterForward(Tavren& t) {
    StopUnlessMomentum(t);
    // Assumes the button is held. The update clears this on release, and what is left at the
    // decision point picks the held version.
    t.holdFlag() = 1;
    Basic(t);
}
void EnterDown(Tavren& t) {
    StopUnlessMomentum(t);
    Arm(t, 6);
}
void EnterDownForward(Tavren& t) {
    t.StopMotion();
    t.holdFlag() = 1;
    Basic(t);
}
void EnterDashA(Tavren& t) {
    t.vx = 15.0f;
    t.actionFlag() = 0;
    Basic(t);
}
void EnterAir(Tavren& t) {
    t.actionCounter() = 0;
    Arm(t, 1);
}
void EnterAirForward(Tavren& t) {
    // Drops the motion the fighter arrived with; the lunge gets its own vx, vy and gravity at
    // frame 2.
    t.StopMotion();
    EnterAir(t);
}
void EnterAirOther(Tavren& t) {
    Arm(t, 1);
}
void EnterSpinKick(Tavren& t) {
    t.vx = 15.0f;
    t.actionCounter() = 0;
    t.gravity = 0.5f;
    Arm(t, 3);
    t.pivotX = 0.0f;
    t.pivotY = 105.0f;
}
void EnterChainTwo(Tavren& t) {
    Basic(t);
}
void EnterChainThree(Tavren& t) {
    StopUnlessMomentum(t);
    t.actionFlag() = 0;
    Basic(t);
}

// The start of every grounded A attack; false when the fighter left the floor.
bool Grounded(Tavren& t, std::int32_t stance) {
    if (t.FollowFloor()) return false;
    return !t.InterruptGroundAction(stance);
}

// Steps the animation; true (after starting `next`) when the action ended.
bool StepOrStart(Tavren& t, std::int16_t next) {
    if (!t.StepAnimation()) return false;
    t.SetAction(next);
    return true;
}

void UpdateLight(Tavren& t) {
    if (!Grounded(t, 0)) return;
    BrakeMomentum(t, 0.5f);
    if (StepOrStart(t, kStand)) return;
    if (FrameStarted(t, t.part, 3)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

void UpdateFar(Tavren& t) {
    if (!Grounded(t, 0)) return;
    BrakeMomentum(t, 0.5f);
    if (StepOrStart(t, kStand)) return;
    // The brake waits for frame 5, so the lunge set at frame 4 keeps its 5 for that whole frame.
    if (t.frame > 4) BrakeForward(t, 1.5f);
    if (FrameStarted(t, t.part, 4)) {
        PlayCommonSound(kSoundSwing);
        t.vx = 5.0f;
        t.momentumFlag = 0;
    }
}

// The third parameter is the start part of the effect. Part 1 dies as soon as the owner leaves 302
// or is at frame 0, so spawn it at a later frame.
void StreakEffect(Tavren& t) {
    Spawn(t, kObjectCloseEffect, t.x + 130.0f * t.facing, t.y + 80.0f, kLayerFront,
          {0.0f, 0.0f, 1.0f});
}

void UpdateForward(Tavren& t) {
    if (!Grounded(t, 1)) return;
    if (t.frame < 4) ReleaseClearsHold(t, kNormalsButtonA);
    BrakeForward(t, 1.5f);
    // The quick version ends when the animation runs from part 0 into part 1. The held version
    // enters part 1 by NextPart below and returns, so this test is meant to miss it.
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        if (t.holdFlag()) {
            t.NextPart();
            Effect(t, kEffectCharge, t.x + 40.0f * t.facing, t.y + 70.0f);
            return;
        }
        t.vx = 20.0f;
    }
    if (FrameStarted(t, 0, 4) || FrameStarted(t, 1, 1)) {
        // The quick version got its speed at frame 3; the held one skipped that line and gets it
        // here.
        if (t.part == 1) t.vx = 20.0f;
        PlayCommonSound(kSoundHeavySwing);
        StreakEffect(t);
    }
}

void UpdateDown(Tavren& t) {
    if (!Grounded(t, 0)) return;
    if (t.momentumFlag) BrakeMomentum(t, 0.6f);
    if (StepOrStart(t, kCrouch)) return;
    // Clearing the result at the start of frames 0 to 11 lets the sweep connect repeatedly, within
    // the six hits given on entry. From frame 12 on the last result stays.
    if (t.frameTimer == 0 && t.frame < 12) t.hitResult = 0;
    if (t.frameTimer == 0 && (t.frame == 3 || t.frame == 5 || t.frame == 7 || t.frame == 9)) {
        PlayCommonSound(kSoundSwing);
    }
}

// Released, the attack hops in part 1, lands into part 2 and ends as the animation reaches part 3.
// Held, it jumps to part 3 to charge, leaps in part 4, lands into part 5 and stands up after 12
// ticks there.
void UpdateDownForward(Tavren& t) {
    // Parts 1 and 4 are airborne and test their own landing, so they must not follow the floor.
    if (t.part == 0 || t.part == 2 || t.part == 5 || t.part == 6) {
        if (t.FollowFloor()) return;
    }
    ReleaseClearsHold(t, kNormalsButtonA);
    if (t.part == 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            PutOnFloor(t);
            t.GotoPart(2);
        }
    } else if (t.part == 2) {
        BrakeForward(t, 1.5f);
    } else if (t.part == 4) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            PutOnFloor(t);
            t.GotoPart(5);
            PlayCommonSound(kSoundStrike);
        }
    } else if (t.part == 5 && t.partTicks >= 12) {
        t.SetAction(kStand);
        return;
    } else if (t.part == 6) {
        t.vx -= 1.0f;
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.momentumFlag = 0;
        }
    }
    if (t.vx > kMaxSlide) t.vx -= 0.5f;
    if (StepOrStart(t, kStand)) return;
    if (PartStarted(t, 1)) {
        if (t.holdFlag()) {
            t.GotoPart(3);
            Effect(t, kEffectCharge, t.x, t.y + 50.0f);
            return;
        }
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
        t.vx = 10.0f;
        t.vy = 12.0f;
        t.gravity = 0.75f;
    } else if (PartStarted(t, 3)) {
        // Reached when the animation runs on from part 2. The held version arrives by GotoPart and
        // has already returned.
        t.SetAction(kStand);
    } else if (PartStarted(t, 4)) {
        t.vx = 18.0f;
        t.vy = 5.0f;
        t.gravity = 1.0f;
    }
}

void UpdateDashA(Tavren& t) {
    if (!Grounded(t, 1)) return;
    if (StepOrStart(t, kStand)) return;
    if (t.frame > 4) BrakeForward(t, 1.0f);
    // Cuts the entry speed of 15 to 10; braking by 1 a tick starts at frame 5.
    if (FrameStarted(t, t.part, 3)) t.vx = 10.0f;
    if (FrameStarted(t, t.part, 4)) PlayCommonSound(kSoundSwing);
}

void UpdateChainTwo(Tavren& t) {
    if (!Grounded(t, 0)) return;
    if (StepOrStart(t, kStand)) return;
    if (t.frame > 1) BrakeForward(t, 2.0f);
    if (FrameStarted(t, t.part, 2)) {
        t.vx = 0.0f;
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
}

void UpdateChainThree(Tavren& t) {
    if (!Grounded(t, 1)) return;
    // Braking comes before the frame tests, so the 17.5 set at frame 3 moves the fighter in full
    // before 0.75 is first taken off.
    BrakeForward(t, 0.75f);
    if (t.StepAnimation() || PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) t.vx = 17.5f;
    if (FrameStarted(t, 0, 5)) PlayCommonSound(kSoundHeavySwing);
}

// Every air A attack falls first; landing ends it in action 10. True when it landed.
bool AirStep(Tavren& t) {
    // Gravity comes off before the landing test, so the test sees this tick's fall speed.
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.SetAction(kLanding);
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

void UpdateAir(Tavren& t) {
    // The short circuit matters: after a landing, StepOrStart must not run, or it could replace
    // the landing with kFall.
    if (AirStep(t) || StepOrStart(t, kFall)) return;
    if (FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundSwing);
        Spawn(t, kObjectCloseEffect, t.x + 150.0f * t.facing, t.y + 65.0f, kLayerFront,
              {0.0f, 0.0f, 3.0f});
    }
}

void UpdateAirForward(Tavren& t) {
    if (AirStep(t) || StepOrStart(t, kFall)) return;
    // Slows 15 to 6 in 18 ticks. Without the vx > 6 test, max would raise a slower fighter to 6.
    if (t.frame > 2 && t.vx > 6.0f) t.vx = std::max(6.0f, t.vx - 0.5f);
    if (FrameStarted(t, t.part, 2)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 15.0f;
        t.vy = 5.0f;
        t.gravity = 0.35f;
    }
}

void UpdateAirDown(Tavren& t) {
    if (AirStep(t) || StepOrStart(t, kFall)) return;
    if (FrameStarted(t, t.part, 4)) {
        PlayCommonSound(kSoundStrike);
        Spawn(t, kObjectCloseEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, 5.0f});
    }
    // Part 1 is cut off after 10 ticks even if its animation has not run out.
    if (t.part == 1 && t.partTicks >= 10) t.NextPart();
}

void UpdateAirUp(Tavren& t) {
    if (AirStep(t) || StepOrStart(t, kFall)) return;
    if (FrameStarted(t, t.part, 2)) {
        PlayCommonSound(kSoundStrike);
        // With 0.9 taken off each tick, the rise is down to 0.6 after 16 ticks and turns into a
        // fall on the 17th.
        t.vx = 5.0f;
        t.vy = 15.0f;
        t.gravity = 0.9f;
    }
}

// 310: a spinning kick that hits again six frames after each hit (nothing starts it).
void UpdateSpinKick(Tavren& t) {
    if (t.hitResult != 0 && ++t.actionCounter() > 5) {
        t.hitResult = 0;
        t.actionCounter() = 0;
    }
    if (t.part == 1) {
        // Half of the entry's 0.5 is used, so the fall gains 0.25 a tick. The rotation grows by 40
        // a tick and has to be reset on landing, or the next pose would stay tilted.
        t.vy -= t.gravity * 0.5f;
        t.rotationZ += 40.0f;
        if (t.partTicks % 15 == 0) PlayCommonSound(kSoundSwing);
        if (t.IsLanding()) {
            t.vy = 0.0f;
            PutOnFloor(t);
            t.NextPart();
            t.rotationZ = 0.0f;
        }
    } else if (t.part == 2) {
        BrakeForward(t, 1.0f);
    }
    StepOrStart(t, kStand);
}

// 300, 320 and 330 share both handlers, so a change to EnterLight or UpdateLight alters all three.
constexpr Tavren::Entry kNormalsEntries[] = {
    {300, 300, EnterLight, UpdateLight},
    {301, 301, EnterLight, UpdateFar},
    {302, 302, EnterForward, UpdateForward},
    {303, 303, EnterDown, UpdateDown},
    {304, 304, EnterDownForward, UpdateDownForward},
    {305, 305, EnterDashA, UpdateDashA},
    {306, 306, EnterAir, UpdateAir},
    {307, 307, EnterAirForward, UpdateAirForward},
    {308, 308, EnterAirOther, UpdateAirDown},
    {309, 309, EnterAirOther, UpdateAirUp},
    {310, 310, EnterSpinKick, UpdateSpinKick},
    {320, 320, EnterLight, UpdateLight},
    {321, 321, EnterChainTwo, UpdateChainTwo},
    {322, 322, EnterChainThree, UpdateChainThree},
    {330, 330, EnterLight, UpdateLight},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> NormalAttackActions() {
    return kNormalsEntries;
}

}  // namespace tavren
