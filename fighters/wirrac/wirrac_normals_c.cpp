// Wirrac's C attacks: the ring bursts 410, 411, 414 and 415 (a bullet 801 that stops before
// the fighter and throws out a ring of ten pairs), the rings thrown at once 412 and 416, and
// the dash kick 418.
#include <algorithm>

#include "effects/common_sound.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_normals_c_local {

using namespace wirrac;
using fighter_kit::PutOnFloor;
using normal_input::kShotSpirit;

constexpr std::int16_t kShotDelay = 60;
constexpr std::int32_t kShotGauge = 50;

// The bullet that stops ahead and bursts into the ring.
void FireRingBurst(Wirrac& t) {
    fighter_kit::SpawnAt(t, kObjectRingBullet, 70.0f, 115.0f, {-10.0f, 20.0f, kRingBulletBurst});
    PayShot(t, kShotSpirit, kShotDelay, kShotGauge);
}
// The ring thrown at once about (x, y + height).
void ThrowRing(Wirrac& t, float height) {
    t.hitResult = 1;
    RingOfBullets(t, t.x, t.y + height);
    PayShot(t, kShotSpirit, kShotDelay, kShotGauge);
}

void EnterGroundBurst(Wirrac& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.holdFlag() = 1;
}
void EnterGroundRing(Wirrac& t) {
    t.StopMotion();
    t.hitResult = 0;
}
void EnterAirRing(Wirrac& t) {
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterAirBurst(Wirrac& t) {
    EnterAirRing(t);
    t.holdFlag() = 1;
    HeldAura(t);
}

// Parts 1 and 2 hold the pose a set time (tested before the step); true when it moved on.
bool HoldsRunOut(Wirrac& t) {
    return fighter_kit::HoldExceeded(t, 1, 15) || fighter_kit::HoldExceeded(t, 2, 11);
}

void UpdateGroundBurst(Wirrac& t) {
    if (t.FollowFloor()) return;
    if (HoldsRunOut(t)) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 8)) FireRingBurst(t);
}

void UpdateGroundRing(Wirrac& t) {
    if (t.FollowFloor()) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) ThrowRing(t, 100.0f);
}

// 414 and 415 float until part 2, fall in parts 2 and 3 and land into part 4.
void UpdateAirBurst(Wirrac& t) {
    if (t.part == 4 && t.FollowFloor()) return;
    if (HoldsRunOut(t)) return;
    if (t.part == 2 || t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(4);
            return;
        }
    }
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 8)) FireRingBurst(t);
    if (FrameStarted(t, 3, 2)) t.gravity = 0.5f;
}

void UpdateAirRing(Wirrac& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    t.vy -= t.gravity;
    if (t.part == 0 && t.IsLanding()) {
        t.GotoPart(1);
        t.airActionCount = 0;
        PutOnFloor(t);
        t.StopMotion();
        return;
    }
    if (StepEnds(t, kFall, kFall)) return;
    if (FrameStarted(t, 0, 6)) ThrowRing(t, 120.0f);
    if (FrameStarted(t, 0, 8)) t.gravity = 0.5f;
}

// Entered from the forward dash, whose momentum carries the kick's 12.
void EnterDashKick(Wirrac& t) {
    Arm(t);
    t.vx = 12.0f;
    StopUnlessSliding(t);
}
void UpdateDashKick(Wirrac& t) {
    if (t.FollowFloor()) return;
    if (t.frame > 4) t.vx = std::max(0.0f, t.vx - 0.4f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Wirrac::Entry kWirracNormalsC[] = {
    {410, 411, EnterGroundBurst, UpdateGroundBurst}, {412, 412, EnterGroundRing, UpdateGroundRing},
    {414, 415, EnterAirBurst, UpdateAirBurst},       {416, 416, EnterAirRing, UpdateAirRing},
    {418, 418, EnterDashKick, UpdateDashKick},
};

}  // namespace wirrac_normals_c_local
using namespace wirrac_normals_c_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> RingAttackActions() {
    return kWirracNormalsC;
}

}  // namespace wirrac
