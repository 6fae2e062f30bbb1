// The rushing strikes: 302 and the low 304, each with a charged part 1 while A is held,
// and the multi-hit rush 310.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_attack_steps.h"
#include "fighters/gorra/gorra_ids.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr float kRushFriction = 1.5f;
constexpr float kRushSpeed = 15.5f;
constexpr float kChargedRushSpeed = 17.5f;
constexpr float kLowFriction = 0.75f;
constexpr float kLowStep = 10.0f;
constexpr float kLowSlide = 5.0f;
constexpr float kLowChargedStep = 15.0f;
constexpr std::int16_t kRushReArm = 5;
constexpr float kMultiRushSpeed = 15.0f;
constexpr std::int32_t kMultiRushTicks = 30;
constexpr float kMultiRushHop = 6.0f;
constexpr float kMultiRushGravity = 0.5f;
constexpr std::int16_t kMultiRushHits = 99;

// The charge is lost by letting go of A before frame 4.
void HoldWhileA(Gorra& t) {
    if (t.frame < 4) ReleaseClearsHold(t, kButtonA);
}

void EnterRush(Gorra& t) {
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.vx = 0.0f;
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}

void UpdateRush(Gorra& t) {
    if (!GroundAttackGoesOn(t, kCrouchingReason)) return;
    HoldWhileA(t);
    // Before the step: the frames the previous tick began.
    Friction(t, kRushFriction, true);
    if (FrameStarted(t, 0, 4)) t.vx = kRushSpeed;
    if (FrameStarted(t, 1, 1)) t.vx = kChargedRushSpeed;
    if (StepEndsIn(t, kStand)) return;
    // Part 1 is reached only by the charge: running out of part 0 ends the attack.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (ChargeCheck(t, 4, 7.0f, 180.0f)) return;
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 1, 3)) PlayCommonSound(kSoundStrike);
}

void EnterLowRush(Gorra& t) {
    t.momentumFlag = 0;
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

void UpdateLowRush(Gorra& t) {
    if (!GroundAttackGoesOn(t, kCrouchingReason)) return;
    HoldWhileA(t);
    if (StepEndsIn(t, kCrouch)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kCrouch);
        return;
    }
    if (ChargeCheck(t, 3, 64.0f, 108.0f)) return;
    if (t.part == 0) {
        if (FrameStarted(t, 0, 3)) {
            t.vx = kLowStep;
            PlayCommonSound(kSoundStrike);
        }
        if (FrameStarted(t, 0, 5)) t.vx = kLowSlide;
        if (t.frame > 4) Friction(t, kLowFriction, true);
        return;
    }
    if (FrameStarted(t, 1, 1)) {
        t.vx = kLowChargedStep;
        PlayCommonSound(kSoundStrike);
    }
    if (FrameStarted(t, 1, 3)) t.vx = kLowStep;
    if (t.frame >= 3) Friction(t, kLowFriction, true);
}

void EnterMultiRush(Gorra& t) {
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = kMultiRushHits;
    t.gravity = kMultiRushGravity;
}

// Part 1 rushes and re-arms twice a tick (every third tick after a contact); part 2 hops
// out of it and falls.
void UpdateMultiRush(Gorra& t) {
    ReArm(t, kRushReArm);
    if (t.part == 1) {
        if (t.partTicks == 0 && t.frame == 0 && t.frameTimer == 0) t.vx = kMultiRushSpeed;
        if (t.partTicks % 8 == 0) PlayCommonSound(kSoundSwing);
        ReArm(t, kRushReArm);
        if (t.partTicks > kMultiRushTicks) {
            t.NextPart();
            t.vy = kMultiRushHop;
            t.vx *= 0.5f;
        }
    }
    if (t.part == 2) {
        t.vy -= t.gravity;
        if (t.y + t.vy <= t.GetFloorHeight() && t.vy < 0.0f) {
            t.vy = 0.0f;
            PutOnFloor(t);
            t.SetAction(kFall);
            return;
        }
    }
    StepEndsIn(t, kFall);
}

constexpr Gorra::Entry kRushEntries[] = {
    {302, 302, EnterRush, UpdateRush},
    {304, 304, EnterLowRush, UpdateLowRush},
    {310, 310, EnterMultiRush, UpdateMultiRush},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> RushActions() {
    return kRushEntries;
}

}  // namespace gorra
