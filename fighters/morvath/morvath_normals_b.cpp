// Morvath's B attacks 400-409: fans of homing shots 800 aimed at the opponent (three, or
// five when held through frame 4), bursts of spinning shots (four, or seven held), and the
// dash B that strikes with a mark 848. Every shot attack spends 200 spirit as it fires.
#include <algorithm>
#include <cstdint>

#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_normals_b_local {

using namespace morvath;
using fighter_kit::BrakeForward;
using fighter_kit::PutOnFloor;
using fighter_kit::ReleaseClearsHold;
using fighter_kit::StepEndsIn;

constexpr int kSoundShot = 0;  // Morvath's own
constexpr std::int32_t kStreamGauge = 10;
constexpr std::int32_t kBurstGauge = 30;
constexpr float kBurstSpeed = 15.0f;
constexpr float kBurstPart = 2.0f;
constexpr std::int16_t kAirLandingPart = 2;

// One shot attack's numbers.
struct ShotRow {
    std::int16_t action;
    float muzzleAhead, muzzleUp;
    float speed;
    std::int16_t startFrame[2];  // part 0 uncharged, part 1 charged
    float aimMin[2], aimMax[2];
    float flashAhead, flashUp;
    std::int16_t endAction;
    bool air;
    std::int16_t fallFrame[2];  // gravity 0.6 from this frame of part 0 / 1 (-1: never)
};

constexpr ShotRow kShotRows[] = {
    {400, 63, 117, 12, {4, 1}, {-15, -15}, {15, 15}, -12, 100, kStand, false, {-1, -1}},
    {401, 100, 136, 12, {5, 2}, {-50, -50}, {-30, -30}, -24, 102, kStand, false, {-1, -1}},
    {402, 103, 63, 14, {4, 1}, {-10, -10}, {10, 10}, 55, 132, kCrouch, false, {-1, -1}},
    {404, 70, 115, 12, {4, 1}, {-15, -10}, {15, 10}, 40, 190, kStand, true, {13, 10}},
    {406, 50, 70, 12, {5, 2}, {35, 35}, {65, 65}, 40, 190, kStand, true, {11, 8}},
    {407, 63, 117, 0, {4, 1}, {-10, -10}, {10, 10}, -12, 100, kStand, false, {-1, -1}},
    {409, 70, 115, 0, {4, 1}, {-10, -10}, {10, 10}, 40, 190, kStand, true, {13, 10}},
};

const ShotRow& RowOf(const Morvath& t) {
    for (const ShotRow& row : kShotRows) {
        if (row.action == t.action) return row;
    }
    return kShotRows[0];
}

bool IsBurst(const ShotRow& row) {
    return row.action == 407 || row.action == 409;
}

std::int16_t& ShotsFired(Morvath& t) {
    return t.actionCounters[1];
}
float& Aim(Morvath& t) {
    return t.actionValues[2];
}

void EnterGroundShot(Morvath& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}

void EnterAirShot(Morvath& t) {
    t.hitResult = 0;
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
    t.holdFlag() = 1;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// The angle to the opponent along the facing, clamped to the attack's range.
void TakeAim(Morvath& t, const ShotRow& row) {
    const int charged = t.part == 1 ? 1 : 0;
    float angle = 0.0f;
    if (t.target) angle = -Atan2Deg(t.target->y - t.y, (t.target->x - t.x) * t.facing);
    Aim(t) = std::clamp(angle, row.aimMin[charged], row.aimMax[charged]);
}

void StartFiring(Morvath& t, const ShotRow& row) {
    TakeAim(t, row);
    FiringClock(t) = 1;
    if (IsBurst(row)) t.PlayCharacterSound(kSoundShot);
    PayShot(t);
    if (IsBurst(row)) t.GainCardGauge(kBurstGauge);
}

// A stream shot every third tick after the start: three fanned from aim + 15 (five from
// aim + 30 held), 15 degrees apart.
void Stream(Morvath& t, const ShotRow& row) {
    if (FiringClock(t) < 1) return;
    ++FiringClock(t);
    const bool charged = t.part == 1;
    if (FiringClock(t) % 3 != 1 || ShotsFired(t) >= (charged ? 5 : 3)) return;
    t.hitResult = 1;
    t.GainCardGauge(kStreamGauge);
    const float first = charged ? 30.0f : 15.0f;
    Shoot(t, kObjectShot, row.muzzleAhead, row.muzzleUp,
          Aim(t) + first - 15.0f * static_cast<float>(ShotsFired(t)), row.speed, 0.0f);
    t.PlayCharacterSound(kSoundShot);
    ++ShotsFired(t);
}

// The tick after the start: four spinning shots 40 degrees apart (seven 25 apart held).
void Burst(Morvath& t, const ShotRow& row) {
    if (FiringClock(t) < 1) return;
    FiringClock(t) = 0;
    t.hitResult = 1;
    const bool charged = t.part == 1;
    const int count = charged ? 7 : 4;
    const float first = charged ? -75.0f : -60.0f;
    const float step = charged ? 25.0f : 40.0f;
    for (int i = 0; i < count; ++i) {
        Shoot(t, kObjectShot, row.muzzleAhead, row.muzzleUp, first + step * static_cast<float>(i),
              kBurstSpeed, kBurstPart);
    }
}

// The air forms fly in parts 0-1 and land into part 2; true when they landed this frame.
bool FlyOrLand(Morvath& t) {
    if (t.part >= kAirLandingPart) return t.FollowFloor();
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    t.GotoPart(kAirLandingPart);
    PutOnFloor(t);
    return true;
}

bool Ended(Morvath& t, const ShotRow& row) {
    if (t.StepAnimation()) {
        t.SetAction(row.air ? kStand : row.endAction);
        return true;
    }
    if (row.air && (PartStarted(t, 1) || PartStarted(t, kAirLandingPart))) {
        t.SetAction(kFall);
        return true;
    }
    if (!row.air && PartStarted(t, 1)) {
        t.SetAction(row.endAction);
        return true;
    }
    return false;
}

void UpdateShotAttack(Morvath& t) {
    const ShotRow& row = RowOf(t);
    if (row.air ? FlyOrLand(t) : t.FollowFloor()) return;
    ReleaseClearsHold(t, kMorvathButtonB);
    if (IsBurst(row)) {
        Burst(t, row);
    } else {
        Stream(t, row);
    }
    if (Ended(t, row)) return;
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        HeldFlash(t, row.flashAhead, row.flashUp);
        return;
    }
    if (FrameStarted(t, 0, row.startFrame[0]) || FrameStarted(t, 1, row.startFrame[1])) {
        StartFiring(t, row);
    }
    if (FrameStarted(t, 0, row.fallFrame[0]) || FrameStarted(t, 1, row.fallFrame[1])) {
        t.gravity = 0.6f;
    }
}

// Dash B: a body strike that hits up to three times, five ticks apart.
void EnterDashB(Morvath& t) {
    t.vy = 0.0f;
    t.actionCounters[0] = 0;
    t.vx = 10.0f;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 3;
    t.gravity = 0.0f;
}

void UpdateDashB(Morvath& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 7) BrakeForward(t, 0.5f);
    ReHit(t, 5);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundHeavySwing);
        Shoot(t, kObjectBody, 96.0f, 127.0f, -30.0f, 20.0f, 8.0f);
    }
}

constexpr Morvath::Entry kMorvathNormalsB[] = {
    {400, 402, EnterGroundShot, UpdateShotAttack}, {404, 404, EnterAirShot, UpdateShotAttack},
    {406, 406, EnterAirShot, UpdateShotAttack},    {407, 407, EnterGroundShot, UpdateShotAttack},
    {408, 408, EnterDashB, UpdateDashB},           {409, 409, EnterAirShot, UpdateShotAttack},
};

}  // namespace morvath_normals_b_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> NormalShotActions() {
    return morvath_normals_b_local::kMorvathNormalsB;
}

}  // namespace morvath
