// The C attacks: the fans of seven blades 803 (410 on the ground, 414 in the air, one every
// second frame), the spreads of five blades 801 (seven when held: 411, 415, 416; 412 low),
// and the dash C 418. Each throw pays spirit and card gauge as it leaves the hand.
#include <algorithm>
#include <cstdlib>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

constexpr float kChargeX = -6.0f;
constexpr float kChargeY = 203.0f;

// Work words: the fan's count (1 from the throw, up to 14) and its angle step.
std::int16_t& FanCount(Vindra& t) {
    return t.actionCounters[0];
}
float& FanStep(Vindra& t) {
    return t.actionValues[0];
}

void ClearThrow(Vindra& t) {
    for (std::int16_t& counter : t.actionCounters) counter = 0;
    FanStep(t) = 0.0f;
    t.hitResult = 0;
}
void EnterGroundThrow(Vindra& t) {
    t.StopMotion();
    ClearThrow(t);
    t.holdFlag() = 1;
}
void EnterAirThrow(Vindra& t) {
    t.gravity = 0.0f;
    ClearThrow(t);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.holdFlag() = 1;
}

// The fan: from the throw, a blade on every second count up to 14 (seven blades), each
// 3 degrees further round.
constexpr std::int16_t kFanCounts = 14;
constexpr float kFanTurn = 3.0f;
constexpr float kFanSpeed = 20.0f;

void FanOut(Vindra& t, bool air) {
    if (FanCount(t) < 1 || FanCount(t) >= kFanCounts) return;
    ++FanCount(t);
    if (FanCount(t) % 2 != 0) return;
    FanStep(t) += kFanTurn;
    t.PlayCharacterSound(kOwnSoundFan);
    if (air) {
        // Edge-bouncing blades turning down from 8 to 26 degrees.
        const float a = FanStep(t) + 5.0f;
        SpawnAt(t, kObjectFanBlade, 80.0f * CosDeg(-a), 100.0f + 80.0f * SinDeg(-a),
                {a, kFanSpeed, 3.0f});
    } else {
        // Floor-bouncing blades turning up from 27 down to 9 degrees.
        const float a = 30.0f - FanStep(t);
        SpawnAt(t, kObjectFanBlade, 20.0f + 80.0f * CosDeg(-a), 100.0f + 80.0f * SinDeg(-a),
                {a, kFanSpeed, 0.0f});
    }
}

void StartFan(Vindra& t) {
    FanCount(t) = 1;
    PayForThrow(t);
}

// 410.
void UpdateGroundFan(Vindra& t) {
    if (t.FollowFloor()) return;
    FanOut(t, false);
    if (StepEndsIn(t, kStand)) return;
    if (t.part == 0 && AtFrame(t, 4)) StartFan(t);
}

// 414: the fan in the air, landing into part 2.
void UpdateAirFan(Vindra& t) {
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, 2)) return;
    }
    FanOut(t, true);
    if (StepEndsIn(t, kFall)) return;
    if (Reached(t, 1) || Reached(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part != 0) return;
    if (AtFrame(t, 5)) StartFan(t);
    if (AtFrame(t, 7)) t.gravity = 0.5f;
}

// The spreads: blade i of n (five, or seven held) with its angle and speed, at its place.
struct SpreadBlade {
    float angle, speed, dx, dy;
};
using SpreadFormula = SpreadBlade (*)(int i);

void ThrowSpread(Vindra& t, int count, SpreadFormula blade) {
    t.PlayCharacterSound(kOwnSoundSpread);
    PayForThrow(t);
    for (int i = 0; i < count; ++i) {
        const SpreadBlade b = blade(i);
        SpawnAt(t, kObjectSpreadBlade, b.dx, b.dy, {b.angle, b.speed, 0.0f});
    }
}

float Fi(int i) {
    return static_cast<float>(i);
}
// 411 and 415: five level blades fanned round the level (2 to -2 degrees), the middle ones
// fastest; held, seven (3 to -3).
SpreadBlade ForwardFive(int i) {
    return {2.0f - Fi(i), 30.0f - 2.0f * Fi(std::abs(2 - i)), 77.0f, 40.0f + 20.0f * Fi(i)};
}
SpreadBlade ForwardSeven(int i) {
    return {3.0f - Fi(i), 35.0f - Fi(std::abs(i - 3)), 77.0f, 25.0f + 15.0f * Fi(i)};
}
SpreadBlade AirForwardFive(int i) {
    SpreadBlade b = ForwardFive(i);
    b.dx = 80.0f;
    b.dy = 60.0f + 20.0f * Fi(i);
    return b;
}
SpreadBlade AirForwardSeven(int i) {
    SpreadBlade b = ForwardSeven(i);
    b.dx = 80.0f;
    b.dy = 60.0f + 20.0f * Fi(i);
    return b;
}
// 412: five blades rising from the low stance.
SpreadBlade LowFive(int i) {
    const float a = -25.0f - 3.0f * Fi(i);
    return {a, 30.0f - 2.0f * Fi(std::abs(2 - i)), 100.0f * CosDeg(-a) - 37.0f,
            35.0f + 100.0f * SinDeg(-a)};
}
// 416: blades thrown down at 60 degrees and less.
SpreadBlade DownBlade(int i) {
    return {60.0f - 2.0f * Fi(i), 30.0f - 2.0f * Fi(std::abs(2 - i)), 10.0f + 20.0f * Fi(i),
            30.0f + 6.0f * Fi(i)};
}

// Held into part 1 at `decision` (C still held): effect 62 at the shoulder.
bool TakesHeldForm(Vindra& t, int decision) {
    if (t.part != 0 || !AtFrame(t, decision) || !t.holdFlag()) return false;
    t.GotoPart(1);
    EffectAt(t, kEffectCharge, kChargeX, kChargeY);
    return true;
}

// 411.
void UpdateForwardSpread(Vindra& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonC);
    if (t.StepAnimation() || Reached(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (TakesHeldForm(t, 5)) return;
    if (AtFrame(t, 7))
        ThrowSpread(t, t.part == 0 ? 5 : 7, t.part == 0 ? ForwardFive : ForwardSeven);
}

// 412.
void UpdateLowSpread(Vindra& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kCrouch)) return;
    if (t.part == 0 && AtFrame(t, 5)) ThrowSpread(t, 5, LowFive);
}

// 415: the air spread, landing into part 2.
void UpdateAirForwardSpread(Vindra& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, 2)) return;
    }
    if (StepEndsIn(t, kFall)) return;
    if (Reached(t, 1) || Reached(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (TakesHeldForm(t, 4)) return;
    if (t.part == 0 && AtFrame(t, 5)) ThrowSpread(t, 5, AirForwardFive);
    if (t.part == 1 && AtFrame(t, 2)) ThrowSpread(t, 7, AirForwardSeven);
    if (AtFrame(t, 7)) t.gravity = 0.5f;
}

// 416: the downward spread and its hop back.
void HopBack(Vindra& t) {
    t.vx = -5.0f;
    t.vy = 10.0f;
    t.gravity = 0.5f;
}
void UpdateDownSpread(Vindra& t) {
    ReleaseClearsHold(t, kButtonC);
    if (AirAttackLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (Reached(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (TakesHeldForm(t, 4)) return;
    if ((t.part == 0 && AtFrame(t, 6)) || (t.part == 1 && AtFrame(t, 2))) {
        ThrowSpread(t, t.part == 0 ? 5 : 7, DownBlade);
        HopBack(t);
    }
}

// 418: the dash C lunges on frame 4.
void EnterDashC(Vindra& t) {
    RequestOrbitLaunch(t);
    t.vx = std::max(t.vx, 12.5f);
    if (!t.momentumFlag) t.StopMotion();
    Arm(t, 1);
}
void UpdateDashC(Vindra& t) {
    if (t.FollowFloor()) return;
    if (t.frame <= 4) BrakeForward(t, 0.5f);
    if (t.frame >= 7) BrakeForward(t, 0.75f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        PlayCommonSound(kSoundStrike);
        t.vx = 20.0f;
        t.momentumFlag = 0;
        RequestOrbitLaunch(t);
    }
    if (AtFrame(t, 5)) RequestOrbitLaunch(t);
}

constexpr Vindra::Entry kNormalsC[] = {
    {410, 410, EnterGroundThrow, UpdateGroundFan},
    {411, 411, EnterGroundThrow, UpdateForwardSpread},
    {412, 412, EnterGroundThrow, UpdateLowSpread},
    {414, 414, EnterAirThrow, UpdateAirFan},
    {415, 415, EnterAirThrow, UpdateAirForwardSpread},
    {416, 416, EnterAirThrow, UpdateDownSpread},
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace

namespace vindra {

std::span<const Vindra::Entry> NormalCActions() {
    return kNormalsC;
}

}  // namespace vindra
