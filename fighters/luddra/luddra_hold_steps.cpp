/*
 * Places a held opponent relative to the fighter while a grab carries, spins or slams it. Each
 * step writes straight into the target's position, rotation or action, so a carry has to call its
 * step again on every frame the opponent should follow. The camera helpers share cameraLockAction,
 * which remembers the action that took the lock.
 */
#include "fighters/luddra/luddra_hold_steps.h"

#include <algorithm>
#include <iterator>

#include "battle/character/character_ex.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/action_steps.h"
#include "battle/stage_services.h"

namespace luddra {

namespace {

// The spin over the head, frame by frame: the opponent's rotation and place.
struct SpinPose {
    float rotation, dx, dy;
};
constexpr SpinPose kSpin[] = {
    {-135.0f, 44.0f, 128.0f}, {-60.0f, 50.0f, 85.0f},  {-10.0f, 20.0f, 60.0f},
    {45.0f, -28.0f, 50.0f},   {90.0f, -55.0f, 100.0f}, {135.0f, -50.0f, 140.0f},
    {180.0f, -5.0f, 150.0f},
};

}  // namespace

bool Caught(const Luddra& t) {
    return t.hitResult == kHitStaggered || t.hitResult == kHitNoStagger;
}

void HoldOpponent(Luddra& t, float dx, float dy, float rotation, std::int16_t action) {
    if (!t.target) return;
    Character& foe = *t.target;
    foe.rotationZ = rotation;
    // Velocity and offset are both mirrored by facing: at x 300, facing -1, vx 5 and dx 40, the
    // opponent stands at 255.
    foe.x = t.x + t.facing * (t.vx + dx);
    foe.y = t.y + dy + t.vy;
    foe.SetAction(action);
}

void LockCamera(Luddra& t) {
    LockCameraX(true, t.x);
    LockCameraY(true, t.y);
    // Zero doubles as "no lock", so a lock taken during action 0 would not be released by
    // ReleaseCameraOnLeaving.
    t.cameraLockAction = t.action;
}

void FreeCamera(Luddra& t) {
    LockCameraX(false, t.x);
    LockCameraY(false, t.y);
    t.cameraLockAction = 0;
}

void ReleaseCameraOnLeaving(Luddra& t) {
    if (t.cameraLockAction != 0 && t.action != t.cameraLockAction) FreeCamera(t);
}

// Needs a target already set, as it is used at once.
void SlamIntoFloor(Luddra& t, std::int16_t pose, std::int32_t damage, std::int32_t proration) {
    constexpr int kSlamSound = 51;
    constexpr int kCrashSound = 12;
    constexpr std::int32_t kEffectSlam = 4;
    Character& foe = *t.target;
    foe.facing = static_cast<std::int8_t>(-t.facing);
    foe.vx = 0.0f;
    foe.vy = 0.0f;
    foe.SetAction(pose);
    t.PlayCharacterSound(kSlamSound);
    ShakeCamera(20.0f);
    t.PlayCharacterSound(kCrashSound);
    foe.x = t.x + 60.0f * t.facing;
    foe.y = foe.GetFloorHeight();
    t.DealDirectDamage(damage, proration, 1, true);
    fighter_kit::Effect(t, kEffectSlam, t.x + 37.0f * t.facing, t.y + 10.0f);
    // Clears the tilt left by HoldOpponent or SpinOverHead.
    foe.rotationZ = 0.0f;
    foe.hitStop = 44;
}

void SpinOverHead(Luddra& t, int frame, bool withVelocity) {
    if (!t.target) return;
    // Clamping as int keeps the comparison signed: frame -1 gives the first pose, frame 9 the
    // seventh.
    const SpinPose& pose = kSpin[std::clamp<int>(frame, 0, std::size(kSpin) - 1)];
    Character& foe = *t.target;
    foe.rotationZ = pose.rotation;
    foe.x = t.x + t.facing * ((withVelocity ? t.vx : 0.0f) + pose.dx);
    foe.y = t.y + pose.dy + (withVelocity ? t.vy : 0.0f);
}

}  // namespace luddra
