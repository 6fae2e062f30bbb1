// The A strikes: the standing strike 300 (and 320, 330), the stepping strike 301 (and 321),
// the crouching strike 303, the dash strike 305, the air strikes 306-309 and the third
// chain strike 322.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_attack_steps.h"
#include "fighters/gorra/gorra_ids.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr float kStrikeDecay = 0.5f;
constexpr float kCrouchStrikeDecay = 0.6f;
constexpr float kStepSpeed = 10.0f;
constexpr float kDashStrikeSpeed = 17.5f;
constexpr float kDashStrikeFriction = 0.75f;
constexpr float kDiveStartSpeed = 25.0f;
constexpr float kDiveGravity = 0.6f;
constexpr float kDiveKickVx = 6.0f;
constexpr float kDiveKickVy = -18.0f;
constexpr float kRisingVy = 7.5f;
constexpr float kRisingGravity = 0.75f;
constexpr float kRisingLateGravity = 0.5f;
constexpr float kChainRushSpeed = 15.5f;
constexpr float kChainFriction = 1.5f;

// Runs 300, 320 and 330 alike. A strike that is cut short or runs out returns early, so the frame
// 2 work below never touches the action that follows.
void UpdateStandingStrike(Gorra& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeMomentum(t, kStrikeDecay);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundSwing);
        // Cleared after this tick's BrakeMomentum call, which therefore first meets the cleared
        // flag on the next tick.
        t.momentumFlag = 0;
    }
}

void UpdateSteppingStrike(Gorra& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeMomentum(t, kStrikeDecay);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        // The step replaces whatever speed was left from before the strike. Friction below waits
        // for frame 4, so frame 3 is spared it; taking off 1.0 a tick, it then uses up the 10 in
        // ten ticks.
        t.vx = kStepSpeed;
        PlayCommonSound(kSoundHeavySwing);
        t.momentumFlag = 0;
    }
    if (t.frame > 3) Friction(t, 1.0f);
}

void UpdateCrouchingStrike(Gorra& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeMomentum(t, kCrouchStrikeDecay);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundSwing);
}

void EnterDashStrike(Gorra& t) {
    t.vy = 0.0f;
    // Sets the speed outright, so the strike starts equally fast from any point of the run: a dash
    // already slowed to its cap of 10 jumps back up to 17.5.
    t.vx = kDashStrikeSpeed;
    t.gravity = 0.0f;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void UpdateDashStrike(Gorra& t) {
    if (!GroundAttackGoesOn(t, kCrouchingReason)) return;
    Friction(t, kDashStrikeFriction, true);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) PlayCommonSound(kSoundHeavySwing);
}

// Velocity and gravity are left as they were, so the jump's arc carries on through the strike.
void EnterAirStrike(Gorra& t) {
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void UpdateAirStrike(Gorra& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundHeavySwing);
}

void EnterDivingStrike(Gorra& t) {
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.gravity = 0.0f;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
    DiveSpeed(t) = kDiveStartSpeed;
}

// Held in the air by gravity 0 until frame 8, diving along -20 degrees on frames 3-7.
void UpdateDivingStrike(Gorra& t) {
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    // A range test, not a frame start: DiveStep runs on every tick of frames 3-7, so the length of
    // the dive depends on how long the animation holds those frames.
    if (t.frame >= 3 && t.frame <= 7) DiveStep(t);
    if (AtFrame(t, 3)) PlayCommonSound(kSoundStrike);
    if (AtFrame(t, 8)) t.gravity = kDiveGravity;
}

void EnterDiveKick(Gorra& t) {
    t.hitsLeft = 1;
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.hitResult = 0;
}

// The kick keeps its dive velocity, without gravity, until it lands into part 2.
void UpdateDiveKick(Gorra& t) {
    if (t.part == 2 && t.FollowFloor()) return;
    // Tested only before part 2, so a kick that has landed cannot land again and restart its
    // recovery.
    if (t.part < 2 && LandIn(t, 2)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kOwnSoundDive);
        // Set once, as frame 4 begins; until then the zeroes from entry keep the kick still. At 6
        // ahead and 18 down a tick, a kick from 180 above the floor lands after ten ticks, 60
        // further on.
        t.vx = kDiveKickVx;
        t.vy = kDiveKickVy;
    }
}

void EnterRisingStrike(Gorra& t) {
    t.hitsLeft = 1;
    t.hitResult = 0;
}

void UpdateRisingStrike(Gorra& t) {
    if (t.part == 0 && AirAttackLanded(t)) return;
    if (StepEndsIn(t, kStand)) return;
    // Part 0 is the whole strike. Running on into part 1 means it ended in the air, so the fall
    // takes over.
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        PlayCommonSound(kSoundStrike);
        // Assigned rather than added, so the lift is the same whether the jump was rising or
        // falling.
        t.vy = kRisingVy;
        t.gravity = kRisingGravity;
    }
    if (FrameStarted(t, 0, 7)) t.gravity = kRisingLateGravity;
}

void EnterChainRush(Gorra& t) {
    // Must read the flag before it is cleared below. Since vx becomes 0 either way, the flag only
    // decides whether the rest of the motion is stopped too.
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.vx = 0.0f;
    t.hitsLeft = 1;
}

// Part 0 runs before the step: it sees the frame the previous tick began.
void UpdateChainRush(Gorra& t) {
    if (!GroundAttackGoesOn(t, kCrouchingReason)) return;
    if (t.part == 0) {
        Friction(t, kChainFriction, true);
        // Comes after Friction, so the tick that launches the rush keeps the full 15.5 and braking
        // starts on the next one.
        if (FrameStarted(t, 0, 4)) t.vx = kChainRushSpeed;
        if (FrameStarted(t, 0, 6)) PlayCommonSound(kSoundStrike);
    }
    StepEndsIn(t, kStand);
}

// The input table chains 300, 320, 321 and 322 in that order. The middle two reuse the programs of
// 300 and 301, so a change to either program also alters the chain.
constexpr Gorra::Entry kStrikeEntries[] = {
    {300, 300, EnterStrike, UpdateStandingStrike},
    {301, 301, EnterStrike, UpdateSteppingStrike},
    {303, 303, EnterStrike, UpdateCrouchingStrike},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {306, 306, EnterAirStrike, UpdateAirStrike},
    {307, 307, EnterDivingStrike, UpdateDivingStrike},
    {308, 308, EnterDiveKick, UpdateDiveKick},
    {309, 309, EnterRisingStrike, UpdateRisingStrike},
    {320, 320, EnterStrike, UpdateStandingStrike},
    {321, 321, EnterStrike, UpdateSteppingStrike},
    {322, 322, EnterChainRush, UpdateChainRush},
    {330, 330, EnterStrike, UpdateStandingStrike},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> StrikeActions() {
    return kStrikeEntries;
}

}  // namespace gorra
