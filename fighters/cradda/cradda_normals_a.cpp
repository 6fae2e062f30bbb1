// Cradda's A attacks on the ground: the jab 300 and back jab 330, the splash kick 301 (held:
// a bigger splash behind), the leaping strike 302 (held: higher), the low splash 303, the dash
// strike 305, the chain 320-321 and the dash's leap 408 (B out of the dash's run: it runs on,
// then leaps as 302 does, higher).
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_a_local {

using namespace cradda;

constexpr std::int16_t kAirChain = 306;

void EnterStrike(Cradda& t) {
    StopUnlessSliding(t);
    Arm(t);
}
void EnterHeldStrike(Cradda& t) {
    EnterStrike(t);
    t.holdFlag() = 1;
}

// The slide that carries a strike in, cleared by the swing.
void Swing(Cradda& t, int frame) {
    if (AtFrame(t, frame)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

bool Grounded(Cradda& t) {
    if (!fighter_kit::GroundAttackGoesOn(t, 0)) return false;
    if (t.momentumFlag) Slide(t, 0.5f);
    return true;
}

void UpdateJab(Cradda& t) {
    if (!Grounded(t)) return;
    if (StepEndsIn(t, kStand)) return;
    Swing(t, 2);
}

void UpdateSplashKick(Cradda& t) {
    ReleaseClearsHold(t, kButtonA);
    if (!Grounded(t)) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        if (t.holdFlag()) {
            fighter_kit::Effect(t, kEffectCharge, t.x + 21.0f * t.facing, t.y + 50.0f);
            t.GotoPart(1);
            return;
        }
        fighter_kit::Spawn(t, kObjectWater, t.x, t.y, kLayerFront, {0.0f, 0.0f, 1.0f});
        ShakeCamera(3.0f);
        t.PlayCharacterSound(kSoundSplash);
    }
    if (FrameStarted(t, 1, 1)) {
        fighter_kit::Spawn(t, kObjectWater, t.x - 50.0f * t.facing, t.y, kLayerFront,
                           {0.0f, 0.0f, 15.0f});
        ShakeCamera(10.0f);
        t.PlayCharacterSound(kSoundSplash);
    }
    if (FrameStarted(t, 0, 5) || FrameStarted(t, 1, 2)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

void EnterLeap(Cradda& t) {
    StopUnlessSliding(t);
    t.momentumFlag = 0;
    Arm(t);
    t.holdFlag() = 1;
}

void Leap(Cradda& t, float speed, float vy, float part) {
    t.vx = speed;
    t.vy = vy;
    t.gravity = 0.75f;
    PlayCommonSound(kSoundStrike);
    fighter_kit::Spawn(t, kObjectWater, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

// Parts 1-2 the leap landing in 3; held, 4 the wind-up, 5-6 the higher leap landing in 7.
void UpdateLeap(Cradda& t) {
    ReleaseClearsHold(t, kButtonA);
    const std::int16_t part = t.part;
    if (part == 0 || part == 3 || part == 4 || part == 7) {
        if (t.FollowFloor()) return;
    } else if (FallInto(t, part <= 2 ? 3 : 7)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3) && t.holdFlag()) {
        fighter_kit::Effect(t, kEffectCharge, t.x - 30.0f * t.facing, t.y + 20.0f);
        t.GotoPart(4);
        return;
    }
    if (PartStarted(t, 1)) Leap(t, 4.0f, 12.5f, 5.0f);
    if (PartStarted(t, 5)) Leap(t, 5.0f, 14.5f, 6.0f);
}

void EnterDashLeap(Cradda& t) {
    t.vx = 9.0f;
    t.momentumFlag = 0;
    Arm(t);
    t.holdFlag() = 1;
}

// Part 0 runs on along the floor, parts 1-2 the leap, landing in part 3.
void UpdateDashLeap(Cradda& t) {
    const std::int16_t part = t.part;
    if (part == 0 || part == 3) {
        if (t.FollowFloor()) return;
    } else if (FallInto(t, 3)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) Leap(t, 4.0f, 15.0f, 5.0f);
}

void EnterLowSplash(Cradda& t) {
    StopUnlessSliding(t);
    Arm(t);
}

void UpdateLowSplash(Cradda& t) {
    if (!Grounded(t)) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kSoundSplashLow);
        fighter_kit::Spawn(t, kObjectWater, HandX(t), t.y, kLayerFront, {0.0f, 0.0f, 12.0f});
    }
}

void EnterDashStrike(Cradda& t) {
    t.vx = 9.0f;
    Arm(t, 4);
}

// Along the floor until frame 4, then a low hop that goes on into the air chain 306.
void UpdateDashStrike(Cradda& t) {
    if (t.frame < 5) {
        if (t.FollowFloor()) return;
    } else if (fighter_kit::AirAttackLanded(t)) {
        return;
    }
    if (StepEndsIn(t, kAirChain)) return;
    if (AtFrame(t, 5)) {
        t.vy = 6.0f;
        t.gravity = 0.5f;
    }
}

void EnterChainOpener(Cradda& t) {
    t.momentumFlag = 0;
    Arm(t);
}

void EnterChainLeap(Cradda& t) {
    StopUnlessSliding(t);
    Arm(t, 4);
}

// Part 0 on the floor, then a spinning leap hitting on frames 4, 6, 8 and 10 of part 1.
void UpdateChainLeap(Cradda& t) {
    if (t.part == 0) {
        if (t.FollowFloor()) return;
    } else if (fighter_kit::AirAttackLanded(t)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = 8.0f;
        t.vy = 7.5f;
        t.gravity = 0.35f;
    }
    if (t.part == 1 && t.frameTimer == 0 && t.frame >= 4 && t.frame <= 10 && t.frame % 2 == 0) {
        PlayCommonSound(kSoundSwing);
        t.hitResult = 0;
    }
}

constexpr Cradda::Entry kCraddaNormalsA[] = {
    {300, 300, EnterHeldStrike, UpdateJab},
    {301, 301, EnterHeldStrike, UpdateSplashKick},
    {302, 302, EnterLeap, UpdateLeap},
    {303, 303, EnterLowSplash, UpdateLowSplash},
    {305, 305, EnterDashStrike, UpdateDashStrike},
    {320, 320, EnterChainOpener, UpdateJab},
    {321, 321, EnterChainLeap, UpdateChainLeap},
    {330, 330, EnterHeldStrike, UpdateJab},
    {408, 408, EnterDashLeap, UpdateDashLeap},
};

}  // namespace cradda_normals_a_local
using namespace cradda_normals_a_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> NormalAttackActions() {
    return kCraddaNormalsA;
}

}  // namespace cradda
