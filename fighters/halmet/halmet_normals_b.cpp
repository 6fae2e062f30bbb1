// The B attacks 400-408: fans of butterfly bullets 800 aimed at the opponent (400, 401 and
// in the air 404, 406; held through 0:5 they fire the charged fans of part 1), the crouching
// spray 402, and the dash's body strike 408.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_attack_steps.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr std::int16_t kVolleySpiritDelay = 45;
constexpr std::int32_t kVolleyGauge = 10;
constexpr std::int32_t kSprayGauge = 50;
constexpr float kLimbDashB = 4.0f;
// The glow of a fan plays the bullets' shrinking variant, 16 parts on.
constexpr std::int16_t kGlowParts = 16;

// The action counters of the volleys: the frames since the shots started (0: not yet),
// the volleys fired, and the aim taken at the start.
std::int16_t& ShotFrames(Halmet& t) {
    return t.actionCounters[0];
}
std::int16_t& Volleys(Halmet& t) {
    return t.actionCounters[1];
}
std::int16_t& Aim(Halmet& t) {
    return t.actionCounters[2];
}

void EnterFan(Halmet& t) {
    t.hitResult = 0;
    t.StopMotion();
    ShotFrames(t) = 0;
    Volleys(t) = 0;
    t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}

void EnterAirFan(Halmet& t) {
    ShotFrames(t) = 0;
    Volleys(t) = 0;
    t.actionCounters[3] = 0;
    t.gravity = 0.0f;
    t.hitResult = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// The shots start: aimed, paid for, counted from 1.
void StartVolleys(Halmet& t) {
    Aim(t) = AimAtOpponent(t);
    ShotFrames(t) = 1;
    t.ConsumeSpirit(kShotSpirit, kVolleySpiritDelay);
}

// Five bullets 5n degrees apart about the aim, and the fan's glow past its last bullet.
void FireFan(Halmet& t, int n, int volley) {
    const float x = t.x + 60.0f * t.facing;
    const float y = t.y + 160.0f;
    const float aim = Aim(t);
    const auto part = static_cast<float>(volley);
    for (int i = 0; i < 5; ++i) {
        Spawn(t, kObjectButterfly, x, y, kLayerFront, {aim - 10.0f * n + 5.0f * n * i, 1.0f, part});
    }
    Spawn(t, kObjectButterfly, x, y, kLayerFront, {aim + 10.0f * n, 1.0f, part + kGlowParts});
    t.PlayCharacterSound(kOwnSoundVolley);
}

// One volley every 10 frames from the start: `count` of them, n = volley + `spread`.
void RunVolleys(Halmet& t, int count, int spread) {
    if (ShotFrames(t) <= 0) return;
    if (ShotFrames(t) % 10 == 1 && Volleys(t) < count) {
        t.hitResult = 1;
        t.GainCardGauge(kVolleyGauge);
        FireFan(t, Volleys(t) + spread, Volleys(t));
        ++Volleys(t);
    }
    ++ShotFrames(t);
}

// The fans of part 0 (3 volleys) and of the charged part 1 (`chargedVolleys`).
void RunPartVolleys(Halmet& t, int chargedVolleys) {
    if (t.part == 0) RunVolleys(t, 3, 3);
    if (t.part == 1) RunVolleys(t, chargedVolleys, 2);
}

// The timeline shared by the ground and air fans: the held switch at 0:5, the start at 0:6
// or 1:2.
void FanTimeline(Halmet& t) {
    if (FrameStarted(t, 0, 5) && HeldSwitch(t, 0.0f, 150.0f)) return;
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 1, 2)) StartVolleys(t);
}

template <int kChargedVolleys>
void UpdateFan(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    if (t.part <= 1) ReleaseClearsHold(t, kHalmetButtonB);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    FanTimeline(t);
    RunPartVolleys(t, kChargedVolleys);
}

void UpdateAirFan(Halmet& t) {
    if (t.part == 2 && t.FollowFloor()) return;
    if (t.part <= 1) {
        ReleaseClearsHold(t, kHalmetButtonB);
        if (FallAndLand(t, 2)) {
            ShotFrames(t) = 0;
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    FanTimeline(t);
    if (FrameStarted(t, 0, 14) || FrameStarted(t, 1, 12)) t.gravity = 0.6f;
    RunPartVolleys(t, 4);
}

// 402: a hop back spraying four rows of bullets, each row with its particles.
std::int16_t& SprayFrames(Halmet& t) {
    return t.actionCounters[1];
}
std::int16_t& SprayRow(Halmet& t) {
    return t.actionCounters[2];
}

void EnterSpray(Halmet& t) {
    t.hitResult = 0;
    t.StopMotion();
    ShotFrames(t) = 0;
    SprayFrames(t) = 0;
    SprayRow(t) = 0;
    t.holdFlag() = 1;
}

void FireSprayRow(Halmet& t, int row) {
    const float k = static_cast<float>(row);
    const float y = t.y + 50.0f + SinDeg(20.0f * k) * 150.0f;
    for (float speed : {10.0f, 20.0f, 30.0f}) {
        Spawn(t, kObjectButterfly, t.x, y, kLayerFront, {-20.0f * k, speed, k + 12.0f});
    }
    for (int i = 0; i < 4; ++i) {
        const float heading = Roll(360);
        const float speed = 5.0f + 0.1f * Roll(50);
        Spawn(t, kObjectButterfly, t.x, y, kLayerFront, {heading, speed, k + 4.0f});
    }
}

void UpdateSpray(Halmet& t) {
    if ((t.frame < 2 || t.frame > 6) && t.FollowFloor()) return;
    if (t.vx < 0.0f) t.vx = std::min(0.0f, t.vx + 0.75f);
    if (ShotFrames(t) == 1) {
        if (SprayFrames(t) % 3 == 0 && SprayRow(t) < 4) {
            FireSprayRow(t, SprayRow(t));
            ++SprayRow(t);
        }
        ++SprayFrames(t);
    }
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) t.vx = -15.0f;
    if (FrameStarted(t, 0, 3)) {
        t.ConsumeSpirit(kShotSpirit, kVolleySpiritDelay);
        t.hitResult = 1;
        t.GainCardGauge(kSprayGauge);
        ShotFrames(t) = 1;
        t.PlayCharacterSound(kOwnSoundVolley);
    }
}

void EnterDashB(Halmet& t) {
    t.vx = 14.5f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.vy = 0.0f;
    t.hitsLeft = 1;
}

void UpdateDashB(Halmet& t) {
    if (!GroundAttackGoesOn(t, kStandingReason)) return;
    BrakeForward(t, 0.5f);
    if (t.part == 0 && t.frame >= 6) BrakeForward(t, 1.0f);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.momentumFlag = 0;
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        SpawnLimb(t, kLimbDashB);
        t.momentumFlag = 0;
        t.PlayCharacterSound(kOwnSoundSwing);
    }
}

constexpr Halmet::Entry kHalmetNormalsB[] = {
    {400, 400, EnterFan, UpdateFan<4>},    {401, 401, EnterFan, UpdateFan<3>},
    {402, 402, EnterSpray, UpdateSpray},   {404, 404, EnterAirFan, UpdateAirFan},
    {406, 406, EnterAirFan, UpdateAirFan}, {408, 408, EnterDashB, UpdateDashB},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> NormalVolleyActions() {
    return kHalmetNormalsB;
}

}  // namespace halmet
