// The C attacks 410-416: snaking shots 801 on the ground and in the air, the aimed volleys
// of the forward and down C (held past their decision frame, two more shots), and the held
// down C 412 that gathers blades 822 around the fighter and opens the follow-up window.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundSnake = 1;
constexpr int kOwnSoundVolley = 2;
constexpr int kOwnSoundRelease = 15;
constexpr std::int32_t kShotGauge = 50;
constexpr std::int32_t kNormalShotSpirit = 200;
constexpr std::int16_t kShotSpiritDelay = 60;
constexpr float kSnakeSpeed = 3.0f;
constexpr float kAirShotGravity = 0.5f;
constexpr float kAirDrag = 0.2f;

// The shared cost of every C shot.
void PayForShot(Zandow& t) {
    t.GainCardGauge(kShotGauge);
    t.ConsumeSpirit(kNormalShotSpirit, kShotSpiritDelay);
}

// The snaking shot of 410 and 414 at (dx, dy), aimed within -40..40.
void FireSnake(Zandow& t, float dx, float dy) {
    PayForShot(t);
    t.PlayCharacterSound(kOwnSoundSnake);
    t.AimAtOpponent(40.0f, -40.0f);
    Spawn(t, kObjectShot, t.x + dx * t.facing, t.y + dy, kLayerFront,
          {t.aimAngle(), kSnakeSpeed, 0.0f});
}

// A volley's shot: `offset` from the aim at `speed`.
struct VolleyShot {
    float offset;
    float speed;
};

// An aimed volley: decided at `chargeFrame` of part 0 (-1: never held) with its flash at
// (-chargeDx, chargeDy); fired at `volleyFrame` of either part from the aimed spawn point;
// the held part fires the two extra shots too. `gravityFrame` (-1: none) brings the fall
// back in the air, `recoil` makes the volley hop the fighter back.
struct Volley {
    std::int16_t chargeFrame;
    float chargeDx, chargeDy;
    std::int16_t volleyFrame;
    float aimMin, aimMax;
    float dx, dy;
    VolleyShot plain[2];
    VolleyShot held[2];
    std::int16_t gravityFrame;
    bool recoil;
};

constexpr float kVolleyPart = 2.0f;

constexpr Volley kForwardVolley = {5,
                                   80.0f,
                                   164.0f,
                                   8,
                                   -10.0f,
                                   10.0f,
                                   35.0f,
                                   120.0f,
                                   {{10.0f, 20.0f}, {-10.0f, 20.0f}},
                                   {{7.0f, 24.0f}, {-7.0f, 24.0f}},
                                   -1,
                                   false};
constexpr Volley kAirForwardVolley = {4,
                                      62.0f,
                                      180.0f,
                                      7,
                                      -10.0f,
                                      10.0f,
                                      0.0f,
                                      140.0f,
                                      {{15.0f, 20.0f}, {-15.0f, 20.0f}},
                                      {{10.0f, 24.0f}, {-10.0f, 24.0f}},
                                      12,
                                      false};
constexpr Volley kAirDownVolley = {4,
                                   104.0f,
                                   224.0f,
                                   9,
                                   40.0f,
                                   70.0f,
                                   0.0f,
                                   100.0f,
                                   {{10.0f, 20.0f}, {-10.0f, 20.0f}},
                                   {{5.0f, 16.0f}, {-5.0f, 16.0f}},
                                   12,
                                   true};

void FireVolley(Zandow& t, const Volley& v) {
    if (v.recoil) {
        t.vx = -5.0f;
        t.vy = 7.5f;
        t.gravity = kAirShotGravity;
    }
    t.GainCardGauge(kShotGauge);
    t.PlayCharacterSound(kOwnSoundVolley);
    t.hitResult = 1;
    t.ConsumeSpirit(kNormalShotSpirit, kShotSpiritDelay);
    t.AimAtOpponent(v.aimMax, v.aimMin);
    const float aim = t.aimAngle();
    const float x = AimedSpawnX(t, aim, v.dx);
    const float y = AimedSpawnY(t, aim, v.dy);
    auto fire = [&](const VolleyShot& shot) {
        Spawn(t, kObjectShot, x, y, kLayerFront, {aim + shot.offset, shot.speed, kVolleyPart});
    };
    for (const VolleyShot& shot : v.plain) fire(shot);
    if (t.part == 1) {
        for (const VolleyShot& shot : v.held) fire(shot);
    }
}

// After the step: the charge decision, the volley and the fall's return.
void RunVolleyFrame(Zandow& t, const Volley& v) {
    if (FrameStarted(t, 0, v.chargeFrame) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x - v.chargeDx * t.facing, t.y + v.chargeDy);
        return;
    }
    if (t.part <= 1 && AtFrame(t, v.volleyFrame)) FireVolley(t, v);
    if (v.gravityFrame >= 0 && AtFrame(t, v.gravityFrame)) t.gravity = kAirShotGravity;
}

void ClearShotCounters(Zandow& t) {
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
}

void EnterNeutralC(Zandow& t) {
    t.hitResult = 1;
    t.StopMotion();
    ClearShotCounters(t);
    t.actionCounters[4] = 0;
    t.holdFlag() = 1;
}
void EnterForwardC(Zandow& t) {
    t.hitResult = 1;
    t.StopMotion();
    ClearShotCounters(t);
    t.holdFlag() = 1;
}
void EnterDownC(Zandow& t) {
    t.holdFlag() = 1;
    t.hitResult = 0;
    t.StopMotion();
    ClearShotCounters(t);
    t.actionCounters[4] = 0;
}
void EnterAirC(Zandow& t) {
    t.gravity = 0.0f;
    ClearShotCounters(t);
    t.hitResult = 1;
    t.holdFlag() = 1;
    t.vx *= kAirDrag;
    t.vy *= kAirDrag;
}
void EnterAirNeutralC(Zandow& t) {
    EnterAirC(t);
    t.actionCounters[4] = 0;
}

void UpdateNeutralC(Zandow& t) {
    if (t.FollowFloor()) return;
    if (EndsOrPlayedOut(t)) return;
    if (FrameStarted(t, 0, 5)) FireSnake(t, 87.0f, 184.0f);
}

void UpdateForwardC(Zandow& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kZandowButtonC);
    if (EndsOrPlayedOut(t)) return;
    RunVolleyFrame(t, kForwardVolley);
}

// The down C's parts: 0 the wind-up, 1 the hold, 2 the release, 3 the hold turned aside by
// A or B.
constexpr std::int16_t kHoldPart = 1;
constexpr std::int16_t kReleasePart = 2;
constexpr std::int16_t kTurnedPart = 3;
constexpr std::int32_t kHoldMinTicks = 2;
constexpr std::int32_t kHoldMaxTicks = 120;
constexpr std::int32_t kHoldArmedFrom = 10;
constexpr std::int32_t kTurnGauge = 25;
constexpr std::int32_t kReleaseGauge = 50;
constexpr std::int32_t kFollowUpTicks = 10;

void Release(Zandow& t) {
    t.hitResult = 1;
    t.GainCardGauge(kReleaseGauge);
    PlayCommonSound(kSoundBurst);
    t.followUpWindow = kFollowUpTicks;
    t.ConsumeSpirit(kNormalShotSpirit, kShotSpiritDelay);
    t.PlayCharacterSound(kOwnSoundRelease);
    ReleaseFlash(t);
}

void Hold(Zandow& t) {
    const std::int32_t ticks = t.partTicks;
    if ((!t.holdFlag() && ticks >= kHoldMinTicks) || ticks >= kHoldMaxTicks) {
        t.NextPart();
        return;
    }
    if (t.holdFlag() && ticks >= kHoldArmedFrom) {
        t.hitResult = 1;
        if (t.heldCounts[kZandowButtonA] != 0 || t.heldCounts[kZandowButtonB] != 0) {
            t.GotoPart(kTurnedPart);
            t.GainCardGauge(kTurnGauge);
            t.ConsumeSpirit(kNormalShotSpirit, kShotSpiritDelay);
            return;
        }
    }
    if (ticks % 3 == 0) SpawnBlade(t);
}

void UpdateDownC(Zandow& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kZandowButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, kTurnedPart)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == kHoldPart) {
        Hold(t);
    } else if (FrameStarted(t, kReleasePart, 3)) {
        Release(t);
    }
}

void UpdateAirNeutralC(Zandow& t) {
    if (!AirShotGoesOn(t, kZandowButtonC)) return;
    if (FrameStarted(t, 0, 5)) FireSnake(t, 65.0f, 175.0f);
    if (AtFrame(t, 10)) t.gravity = kAirShotGravity;
}
void UpdateAirForwardC(Zandow& t) {
    if (AirShotGoesOn(t, kZandowButtonC)) RunVolleyFrame(t, kAirForwardVolley);
}
void UpdateAirDownC(Zandow& t) {
    if (AirShotGoesOn(t, kZandowButtonC)) RunVolleyFrame(t, kAirDownVolley);
}

constexpr Zandow::Entry kZandowNormalsCEntries[] = {
    {410, 410, EnterNeutralC, UpdateNeutralC}, {411, 411, EnterForwardC, UpdateForwardC},
    {kDownC, kDownC, EnterDownC, UpdateDownC}, {414, 414, EnterAirNeutralC, UpdateAirNeutralC},
    {415, 415, EnterAirC, UpdateAirForwardC},  {416, 416, EnterAirC, UpdateAirDownC},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> NormalVolleyActions() {
    return kZandowNormalsCEntries;
}

}  // namespace zandow
