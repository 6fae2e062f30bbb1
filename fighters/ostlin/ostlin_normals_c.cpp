// The C attacks 410-418: three shots 805 with a ring of their shards (standing and
// jumping C), a homing orb 806 with its ring (forward C), a block 808 grown in the hand
// while C is held and then thrown (crouching and jumping down C), and the dash C, a sliding
// strike with a glow at the hand. Every C but the dash C costs 200 spirit.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_attack_steps.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {
namespace normals_c {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kSoundShot = 2;
constexpr std::int16_t kShotDelay = 60;
constexpr std::int32_t kShotCardGain = 50;
constexpr float kDashCSpeed = 15.0f;
constexpr float kDashCBrake = 0.5f;
constexpr float kLowGlowSequence = 7.0f;

// 418 always comes out of the dash, so the speed it sets is kept.
void EnterDashC(Ostlin& t) {
    t.vx = kDashCSpeed;
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void UpdateDashC(Ostlin& t) {
    if (t.FollowFloor()) return;
    if (t.frame > 1) t.vx = std::max(0.0f, t.vx - kDashCBrake);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 1)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        const float params[3] = {0.0f, 0.0f, kLowGlowSequence};
        t.CreateObject(kObjectMist, hand.x, hand.y, t.facing, kLayerFront, params, 3);
    }
    if (FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

// Three shots fanned 40 degrees apart, and the ring.
void FireShots(Ostlin& t) {
    const float x = t.x + 30.0f * t.facing;
    const float y = t.y + 120.0f;
    for (float heading : {0.0f, 40.0f, -40.0f}) {
        Spawn(t, kObjectShot, x, y, kLayerFront, {heading, 27.5f, 0.0f});
    }
    t.PlayCharacterSound(kSoundShot);
    PayShot(t, kShotDelay, kShotCardGain);
    ShardRing(t, kObjectShot, x, y);
}

void FireOrb(Ostlin& t) {
    const float x = t.x + 68.0f * t.facing;
    const float y = t.y + 108.0f;
    t.PlayCharacterSound(kSoundShot);
    PayShot(t, kShotDelay, kShotCardGain);
    Spawn(t, kObjectOrb, x, y, kLayerFront, {0.0f, 40.0f, 0.0f});
    ShardRing(t, kObjectOrb, x, y);
}

// Set-ups -------------------------------------------------------------------------------
void EnterShots(Ostlin& t) {
    t.hitResult = 0;
    t.StopMotion();
    for (int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
    t.holdFlag() = 1;
}
void EnterOrb(Ostlin& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}
void EnterAirShots(Ostlin& t) {
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterAirOrb(Ostlin& t) {
    EnterAirShots(t);
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
}
void EnterAirBlock(Ostlin& t) {
    t.hitResult = 0;
    t.gravity = 0.05f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// Ground programs -----------------------------------------------------------------------
void UpdateGroundShot(Ostlin& t, void (*fire)(Ostlin&)) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) fire(t);
}
void UpdateStandingC(Ostlin& t) {
    UpdateGroundShot(t, FireShots);
}
void UpdateForwardC(Ostlin& t) {
    UpdateGroundShot(t, FireOrb);
}

// The block: made in the hand on frame 1, held in part 1 while C is (40 ticks at most),
// thrown on frame 1 of part 2 (the block sees it and leaves the hand).
void RunBlock(Ostlin& t) {
    ReleaseClearsHold(t, kButtonC);
    if (FrameStarted(t, 0, 1)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        SpawnAt(t, kObjectHeldBlock, hand, {0.0f, 0.0f, 0.0f});
    }
    if (t.part == 1 && (!t.holdFlag() || t.partTicks >= 40)) t.NextPart();
    if (FrameStarted(t, 2, 1)) {
        t.hitResult = 1;
        t.ConsumeSpirit(200, kShotDelay);
        t.GainCardGauge(kShotCardGain);
    }
}

void UpdateCrouchingC(Ostlin& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    RunBlock(t);
}

// Air programs ---------------------------------------------------------------------------
// The air shots hang, then fall; landing in part 0 or 1 goes to the landing part 2.
void UpdateAirShot(Ostlin& t, void (*fire)(Ostlin&), int fallFrame) {
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, 2)) {
        t.airActionCount = 0;
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) fire(t);
    if (FrameStarted(t, 0, fallFrame)) t.gravity = 0.5f;
}
void UpdateJumpingC(Ostlin& t) {
    UpdateAirShot(t, FireShots, 12);
}
void UpdateJumpingForwardC(Ostlin& t) {
    UpdateAirShot(t, FireOrb, 13);
}

void UpdateJumpingDownC(Ostlin& t) {
    if (t.part == 3) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, 3)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    RunBlock(t);
    if (FrameStarted(t, 2, 6)) t.gravity = 0.5f;
}

constexpr Ostlin::Entry kNormalsC[] = {
    {410, 410, EnterShots, UpdateStandingC},
    {411, 411, EnterOrb, UpdateForwardC},
    {412, 412, EnterShots, UpdateCrouchingC},
    {414, 414, EnterAirShots, UpdateJumpingC},
    {415, 415, EnterAirOrb, UpdateJumpingForwardC},
    {416, 416, EnterAirBlock, UpdateJumpingDownC},
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace normals_c
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> NormalCActions() {
    return normals_c::kNormalsC;
}

}  // namespace ostlin
