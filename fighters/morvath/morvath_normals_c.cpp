// Morvath's C attacks 410-418: the fan of throws 801 (eight around, one lobbed), the forward
// pairs of exploding orbs aimed at the opponent (five pairs, ten when held through frame 4),
// the lobbed shot that slides along the floor, the air throws, and the dash C that strikes
// with a mark 848. Every throw spends 200 spirit as it fires.
#include <cstdint>

#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_normals_c_local {

using namespace morvath;
using fighter_kit::BrakeForward;
using fighter_kit::PutOnFloor;
using fighter_kit::ReleaseClearsHold;
using fighter_kit::StepEndsIn;

// Morvath's own sounds.
constexpr int kSoundThrow = 1;
constexpr int kSoundPair = 2;
constexpr int kSoundLob = 7;
constexpr std::int32_t kThrowGauge = 50;
constexpr std::int32_t kPairGauge = 5;
constexpr float kPairSpeed = 27.5f;

std::int16_t& PairsThrown(Morvath& t) {
    return t.actionCounters[1];
}

void ClearCounters(Morvath& t) {
    for (std::int16_t& counter : t.actionCounters) counter = 0;
}

void PayThrowAndGauge(Morvath& t) {
    t.hitResult = 1;
    PayThrow(t);
    t.GainCardGauge(kThrowGauge);
}

// Seven homing shots 45 degrees apart from 0 and a flash at 315.
void ThrowFan(Morvath& t) {
    for (int i = 0; i < 7; ++i) {
        Shoot(t, kObjectThrow, 100.0f, 140.0f, 45.0f * static_cast<float>(i), 5.0f, 0.0f);
    }
    Shoot(t, kObjectThrow, 100.0f, 140.0f, 315.0f, 5.0f, 2.0f);
}

// Set-ups ---------------------------------------------------------------------------------
void EnterFan(Morvath& t) {
    t.hitResult = 0;
    t.StopMotion();
    ClearCounters(t);
    t.holdFlag() = 1;
}
void EnterPairs(Morvath& t) {
    t.hitResult = 0;
    t.StopMotion();
    FiringClock(t) = PairsThrown(t) = 0;
    t.holdFlag() = 1;
}
void EnterLob(Morvath& t) {
    t.hitResult = 1;
    t.StopMotion();
    ClearCounters(t);
}
void EnterAirFan(Morvath& t) {
    t.gravity = 0.0f;
    t.hitResult = 0;
    ClearCounters(t);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.holdFlag() = 1;
}
void EnterAirPairs(Morvath& t) {
    t.hitResult = 0;
    FiringClock(t) = PairsThrown(t) = 0;
    t.actionCounters[3] = 0;
    t.holdFlag() = 1;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterAirDown(Morvath& t) {
    t.hitResult = 0;
    t.actionCounters[4] = 0;
    t.hitsLeft = 1;
}
void EnterDashC(Morvath& t) {
    t.vx = 8.5f;
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
}

// The pairs ----------------------------------------------------------------------------------
// Two exploding orbs on one angle every other tick: five pairs, ten held.
void ThrowPairs(Morvath& t, float ahead, float up) {
    if (FiringClock(t) < 1) return;
    ++FiringClock(t);
    const bool charged = t.part == 1;
    if (FiringClock(t) % 2 == 0 || PairsThrown(t) >= (charged ? 10 : 5)) return;
    t.hitResult = 1;
    t.GainCardGauge(kPairGauge);
    const float angle = charged ? t.aimAngle() + static_cast<float>(RandomInt(10)) - 5.0f
                                : t.aimAngle() + static_cast<float>(RandomInt(8)) - 4.0f;
    Shoot(t, kObjectThrow, ahead, up, angle, kPairSpeed, 6.0f);
    Shoot(t, kObjectThrow, ahead, up, angle, kPairSpeed, 7.0f);
    t.PlayCharacterSound(kSoundPair);
    ++PairsThrown(t);
}

// The flash and part 1 when held at frame 4, else the pairs start; true when it flashed.
bool ChargeOrStartPairs(Morvath& t, float flashAhead, float flashUp) {
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        HeldFlash(t, flashAhead, flashUp);
        return true;
    }
    if (FrameStarted(t, 0, 4) || FrameStarted(t, 1, 1)) {
        FiringClock(t) = 1;
        t.AimAtOpponent(10.0f, -10.0f);
        PayThrow(t);
    }
    return false;
}

void UpdatePairs(Morvath& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kMorvathButtonC);
    ThrowPairs(t, 63.0f, 117.0f);
    if (EndsOrEntersPart1(t, kStand)) return;
    ChargeOrStartPairs(t, -12.0f, 100.0f);
}

// Flies in parts 0-1 and lands into part 2.
void UpdateAirPairs(Morvath& t) {
    if (t.part >= 2) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            t.GotoPart(2);
            PutOnFloor(t);
            t.airActionCount = 0;
            return;
        }
    }
    ReleaseClearsHold(t, kMorvathButtonC);
    ThrowPairs(t, 70.0f, 115.0f);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (ChargeOrStartPairs(t, -12.0f, 100.0f)) return;
    if (FrameStarted(t, 0, 13) || FrameStarted(t, 1, 10)) t.gravity = 0.6f;
}

// The fans and the lob ---------------------------------------------------------------------
void UpdateFan(Morvath& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 5)) {
        PayThrowAndGauge(t);
        t.PlayCharacterSound(kSoundThrow);
        ThrowFan(t);
    }
}

void UpdateLob(Morvath& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kSoundLob);
        PayThrowAndGauge(t);
        Shoot(t, kObjectThrow, 100.0f, 56.0f, 10.0f, 15.0f, 12.0f);
    }
}

// Part 0 falls, a landing stops it on the floor in part 1; true when the frame ends there.
bool FallIntoPart1(Morvath& t) {
    if (t.part == 1) return t.FollowFloor();
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.GotoPart(1);
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

void UpdateAirFan(Morvath& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(1);
            t.airActionCount = 0;
            PutOnFloor(t);
            t.StopMotion();
            return;
        }
    } else {
        if (t.FollowFloor()) return;
        t.vy -= t.gravity;
    }
    if (EndsOrEntersPart1(t, kFall)) return;
    if (AtFrame(t, 5)) {
        PayThrowAndGauge(t);
        t.PlayCharacterSound(kSoundThrow);
        ThrowFan(t);
    }
    if (AtFrame(t, 15)) t.gravity = 0.6f;
}

// Hops back throwing five shots down-forward and a flash.
void UpdateAirDownThrow(Morvath& t) {
    if (FallIntoPart1(t)) return;
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        t.PlayCharacterSound(kSoundThrow);
        t.vx = -4.0f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
        PayThrowAndGauge(t);
        for (float angle : {25.0f, 40.0f, 55.0f, 70.0f, 85.0f}) {
            Shoot(t, kObjectThrow, 40.0f, 45.0f, angle, 20.0f, 5.0f);
        }
        Shoot(t, kObjectThrow, 40.0f, 45.0f, 100.0f, 20.0f, 2.0f);
    }
}

void UpdateDashC(Morvath& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.2f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) Shoot(t, kObjectBody, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Morvath::Entry kMorvathNormalsC[] = {
    {410, 410, EnterFan, UpdateFan},           {411, 411, EnterPairs, UpdatePairs},
    {412, 412, EnterLob, UpdateLob},           {414, 414, EnterAirFan, UpdateAirFan},
    {415, 415, EnterAirPairs, UpdateAirPairs}, {416, 416, EnterAirDown, UpdateAirDownThrow},
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace morvath_normals_c_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> NormalThrowActions() {
    return morvath_normals_c_local::kMorvathNormalsC;
}

}  // namespace morvath
