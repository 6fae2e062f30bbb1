// The C attacks 410-416: homing bullets 801. Held past the check, 410, 414 and 416 fire from
// their part 1: three bullets for one payment.
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;

constexpr int kOwnSoundShot = 1;
constexpr std::int32_t kNormalShotSpirit = 200;
constexpr std::int16_t kShotSpiritDelay = 60;
constexpr std::int32_t kShotGauge = 50;
constexpr float kShotAirDrag = 0.2f;
constexpr float kAirFloat = 0.025f;
constexpr float kAirFall = 0.5f;

struct Muzzle {
    float ahead, up;
};

// A bullet 801 with (angle, speed, part) at the muzzle and its sound, unpaid.
void Bullet(Dovrak& t, Muzzle m, float angle, float speed, float part) {
    fighter_kit::Spawn(t, kObjectHomingBullet, t.x + m.ahead * t.facing, t.y + m.up, kLayerFront,
                       {angle, speed, part});
    t.PlayCharacterSound(kOwnSoundShot);
}

// The paid shot: counted as contact, one orb of spirit and card gauge, one bullet.
void FireShot(Dovrak& t, Muzzle m, float angle, float speed, float part) {
    t.hitResult = 1;
    t.ConsumeSpirit(kNormalShotSpirit, kShotSpiritDelay);
    t.GainCardGauge(kShotGauge);
    Bullet(t, m, angle, speed, part);
}

constexpr Muzzle kStandingMuzzle = {36.0f, 102.0f};
constexpr float kShotSpeed = 12.0f;

// 410 and 414: one bullet, or held three (paid once at 1:3).
void StandingShots(Dovrak& t) {
    if (FrameStarted(t, 0, 3) && HoldSwitches(t, 5.0f, 107.0f)) return;
    if (FrameStarted(t, 0, 5)) FireShot(t, kStandingMuzzle, 0.0f, kShotSpeed, 0.0f);
    if (FrameStarted(t, 1, 3)) FireShot(t, kStandingMuzzle, 0.0f, kShotSpeed, 2.0f);
    if (FrameStarted(t, 1, 5)) Bullet(t, kStandingMuzzle, 20.0f, kShotSpeed, 2.0f);
    if (FrameStarted(t, 1, 7)) Bullet(t, kStandingMuzzle, -20.0f, kShotSpeed, 2.0f);
}

void EnterGroundShot(Dovrak& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

void UpdateStandingShot(Dovrak& t) {
    if (!GroundGoesOn(t)) return;
    ReleaseClearsHold(t, kDovrakButtonC);
    if (StepEnds(t, kStand, kStand)) return;
    StandingShots(t);
}

void EnterLowShot(Dovrak& t) {
    EnterGroundShot(t);
    for (int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
}

// 412: one bullet steeply upward.
void UpdateLowShot(Dovrak& t) {
    if (!GroundGoesOn(t)) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) FireShot(t, {83.0f, 180.0f}, -70.0f, kShotSpeed, 0.0f);
}

void EnterAirShot(Dovrak& t) {
    t.gravity = kAirFloat;
    t.vx *= kShotAirDrag;
    t.vy *= kShotAirDrag;
    t.holdFlag() = 1;
    t.hitResult = 0;
}
void EnterAirStandingShot(Dovrak& t) {
    EnterAirShot(t);
    for (int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
}

// The air shots float, land into the recovery part 2, and fall once a shot part plays out.
// False when the frame ended.
bool AirShotGoesOn(Dovrak& t) {
    if (t.part == 2 && t.FollowFloor()) return false;
    ReleaseClearsHold(t, kDovrakButtonC);
    t.vy -= t.gravity;
    if (t.part <= 1 && t.IsLanding()) {
        t.GotoPart(2);
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
    }
    const std::int16_t before = t.part;
    if (StepEnds(t, kStand)) return false;
    if (t.part != before && t.partTicks == 0 && t.frame == 0) {
        t.SetAction(kFall);
        return false;
    }
    return true;
}

void UpdateAirStandingShot(Dovrak& t) {
    if (!AirShotGoesOn(t)) return;
    if (FrameStarted(t, 0, 12) || FrameStarted(t, 1, 10)) t.gravity = kAirFall;
    StandingShots(t);
}

// 416: down-forward, recoiling up and back as it fires.
constexpr Muzzle kDownMuzzle = {30.0f, 60.0f};
void Recoil(Dovrak& t) {
    t.vx = -4.0f;
    t.vy = 8.0f;
    t.gravity = kAirFall;
}

void UpdateAirDownShot(Dovrak& t) {
    if (!AirShotGoesOn(t)) return;
    if (FrameStarted(t, 0, 2) && HoldSwitches(t, -50.0f, 100.0f)) return;
    if (FrameStarted(t, 0, 5)) {
        Recoil(t);
        FireShot(t, kDownMuzzle, 60.0f, 17.5f, 0.0f);
    }
    if (FrameStarted(t, 1, 3)) {
        Recoil(t);
        FireShot(t, kDownMuzzle, 60.0f, kShotSpeed, 2.0f);
        Bullet(t, kDownMuzzle, 80.0f, kShotSpeed, 2.0f);
        Bullet(t, kDownMuzzle, 40.0f, kShotSpeed, 2.0f);
    }
}

constexpr Dovrak::Entry kDovrakNormalsCEntries[] = {
    {410, 410, EnterGroundShot, UpdateStandingShot},
    {412, 412, EnterLowShot, UpdateLowShot},
    {414, 414, EnterAirStandingShot, UpdateAirStandingShot},
    {416, 416, EnterAirShot, UpdateAirDownShot},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> NormalShotActions() {
    return kDovrakNormalsCEntries;
}

}  // namespace dovrak
