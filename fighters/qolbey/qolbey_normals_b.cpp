// The B attacks 400-409: the shot fans (three shots let go early, five faster homing ones
// held), the scatter shots of the down B, the air fans that push the fighter back up, the
// dash shot and the air drop.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/common/air_drop.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace normals_b_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int32_t kCardGaugePerShot = 10;
constexpr std::int32_t kCardGaugePerScatter = 5;

// A fan: where its shots leave, how it aims, and whether each next shot turns up or down.
struct Fan {
    float muzzleX;
    float muzzleY;
    float aimMax;
    float aimMin;
    float spread;  // degrees added per shot fired
    float glowX;
    float glowY;
    bool glowOnlyHeld;
    bool air;
};
constexpr Fan kFanForward = {94.0f, 102.0f, 25.0f, -25.0f, -10.0f, -12.0f, 100.0f, false, false};
constexpr Fan kFanRising = {96.0f, 130.0f, -20.0f, -55.0f, -10.0f, -12.0f, 100.0f, false, false};
constexpr Fan kFanAir = {80.0f, 115.0f, 25.0f, 25.0f, -10.0f, -25.0f, 125.0f, false, true};
constexpr Fan kFanAirDown = {69.0f, 87.0f, 60.0f, 20.0f, 10.0f, -25.0f, 125.0f, true, true};
constexpr int kFanLanding = 3;

void EnterFan(Qolbey& t) {
    t.hitResult = kHitNone;
    t.StopMotion();
    t.actionCounter() = t.actionTimer() = t.actionFrames() = 0;
    t.holdFlag() = 1;
}
void EnterAirFan(Qolbey& t) {
    t.gravity = 0.0f;
    t.hitResult = kHitNone;
    t.actionCounter() = t.actionTimer() = t.actionFrames() = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// From s2 f2 the burst counts up; every third frame after it, a shot while shots are left.
void ShotBurst(Qolbey& t, const Fan& fan) {
    if (t.actionCounter() <= 0) return;
    ++t.actionCounter();
    const std::int16_t shots = t.holdFlag() ? 5 : 3;
    if (t.actionCounter() % 3 != 1 || t.actionTimer() >= shots) return;
    const bool held = t.holdFlag() != 0;
    t.hitResult = kHitStaggered;
    t.GainCardGauge(kCardGaugePerShot);
    const float angle = t.aimAngle() + fan.spread * t.actionTimer();
    SpawnAt(t, kObjectShot, fan.muzzleX, fan.muzzleY,
            {angle, held ? 10.0f : 7.0f, 0.0f, held ? 0.5f : 0.0f});
    t.PlayCharacterSound(kVoiceShot);
    ++t.actionTimer();
}

void UpdateFan(Qolbey& t, const Fan& fan) {
    if (fan.air) {
        if (t.part == kFanLanding && t.FollowFloor()) return;
        t.vy -= t.gravity;
        if (AirLandsIn(t, kFanLanding)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (t.part == 0 || (t.part == 1 && t.partTicks < 5)) ReleaseClearsHold(t, kButtonB);
    ShotBurst(t, fan);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (fan.air && PartStarted(t, kFanLanding)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part == 1) {
        if ((!t.holdFlag() && t.partTicks >= 2 && t.partTicks <= 4) || t.partTicks > 15) {
            t.NextPart();
        } else if (t.partTicks == 5 && (!fan.glowOnlyHeld || t.holdFlag())) {
            ChargeGlow(t, fan.glowX, fan.glowY);
        }
    }
    if (FrameStarted(t, 2, 2)) {
        if (fan.air) {
            t.vx = -6.0f;
            t.vy = 6.0f;
            t.gravity = 0.5f;
        }
        t.AimAtOpponent(fan.aimMax, fan.aimMin);
        t.actionCounter() = 1;
        t.ConsumeSpirit(kShotSpirit, kShotSpiritDelay);
    }
}
void UpdateFanForward(Qolbey& t) {
    UpdateFan(t, kFanForward);
}
void UpdateFanRising(Qolbey& t) {
    UpdateFan(t, kFanRising);
}
void UpdateFanAir(Qolbey& t) {
    UpdateFan(t, kFanAir);
}
void UpdateFanAirDown(Qolbey& t) {
    UpdateFan(t, kFanAirDown);
}

// 402: a scatter shot every fifth frame from s2 f2 until part 4, held longest while B is.
void UpdateScatter(Qolbey& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonB);
    if (t.actionCounter() >= 0 && --t.actionCounter() == 0 && t.part < 4) {
        t.hitResult = kHitStaggered;
        t.PlayCharacterSound(kVoiceShot);
        t.GainCardGauge(kCardGaugePerScatter);
        const float angle = static_cast<float>(RandomU32() % 30) - 15.0f;
        const float part = static_cast<float>(RandomU32() % 4 + 2);
        SpawnAt(t, kObjectShot, 87.0f, 67.0f, {angle, 15.0f + 2.0f * t.actionTimer(), part});
        t.actionCounter() = 4;
        ++t.actionTimer();
    }
    if (StepEndsIn(t, kCrouch)) return;
    if (t.part == 3 && (!t.holdFlag() || t.partTicks >= 30)) t.NextPart();
    if (FrameStarted(t, 2, 2)) {
        t.actionCounter() = 1;
        t.ConsumeSpirit(kShotSpirit, kShotSpiritDelay);
        ChargeGlow(t, 90.0f, 70.0f);
    }
}

// 408: the dash shot slides in and fires a flare on frame 6.
void EnterDashShot(Qolbey& t) {
    t.vx = 17.5f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitResult = kHitNone;
    t.vy = 0.0f;
    t.hitsLeft = 1;
}
void UpdateDashShot(Qolbey& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.75f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) {
        t.PlayCharacterSound(kVoiceAirShot);
        SpawnAt(t, kObjectSparkle, 106.0f, 103.0f, {0.0f, 2.0f, 1.0f});
    }
}

constexpr Qolbey::Entry kNormalsBEntries[] = {
    {400, 400, EnterFan, UpdateFanForward},    {401, 401, EnterFan, UpdateFanRising},
    {402, 402, EnterFan, UpdateScatter},       {404, 404, EnterAirFan, UpdateFanAir},
    {406, 406, EnterAirFan, UpdateFanAirDown}, {408, 408, EnterDashShot, UpdateDashShot},
    air_drop::AirDropEntry<Qolbey>(),
};

}  // namespace normals_b_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> ShotAttackActions() {
    return normals_b_local::kNormalsBEntries;
}

}  // namespace qolbey
