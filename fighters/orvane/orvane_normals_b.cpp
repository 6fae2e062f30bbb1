// The B attacks: fans of bullets 800 in volleys of three (five when held) aimed at the
// opponent (400, in the air 404), rising from the floor (402) or falling from above (406),
// and the dash B 408, a body strike.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_attack_steps.h"
#include "fighters/orvane/orvane_ids.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundVolley = 2;
constexpr std::int32_t kVolleys = 5;
constexpr std::int32_t kVolleyCardGauge = 10;
constexpr std::int32_t kBulletDelay = 45;
constexpr float kBulletSpeed = 10.0f;
constexpr float kAimLimit = 30.0f;

// The firing flag, the frame counter of the volleys, the volleys fired and the aim.
std::int16_t& Firing(Orvane& t) {
    return t.actionCounter();
}
std::int16_t& VolleyFrames(Orvane& t) {
    return t.actionTimer();
}
float& Volleys(Orvane& t) {
    return t.actionParam();
}
float& Aim(Orvane& t) {
    return t.actionParam2();
}

void ClearVolleys(Orvane& t) {
    for (std::int16_t& counter : t.actionCounters) counter = 0;
    Volleys(t) = 0.0f;
}

void StartFiring(Orvane& t, bool pays) {
    Firing(t) = 1;
    if (pays) PayShot(t, kBulletDelay);
    Aim(t) = AimAtOpponent(t, -kAimLimit, kAimLimit);
}

void Bullet(Orvane& t, float x, float y, float angle, float variant) {
    Spawn(t, kObjectBullet, x, y, kLayerFront, {angle, kBulletSpeed, variant});
}

// A volley is due on this frame: the counter at `phase` of three, fewer than five fired.
bool VolleyDue(Orvane& t, int phase) {
    if (!Firing(t)) return false;
    ++VolleyFrames(t);
    return VolleyFrames(t) % 3 == phase && Volleys(t) < kVolleys;
}

void CountVolley(Orvane& t) {
    t.hitResult = 1;
    t.GainCardGauge(kVolleyCardGauge);
    t.PlayCharacterSound(kOwnSoundVolley);
    Volleys(t) += 1.0f;
}

// The fan of 400 and 404 at (82 ahead, `up`): three bullets 15 apart in part 0, five when
// held, the fan turning down 10 a volley.
void AimedFan(Orvane& t, float up) {
    const int count = t.part == 0 ? 3 : 5;
    const float spread = t.part == 0 ? 15.0f : 30.0f;
    const float base = Aim(t) - 20.0f + Volleys(t) * 10.0f - spread;
    for (int k = 0; k < count; ++k) {
        Bullet(t, t.x + 82.0f * t.facing, t.y + up, base + 15.0f * static_cast<float>(k), 0.0f);
    }
}

// Set-ups ----------------------------------------------------------------------------
void EnterForwardB(Orvane& t) {
    t.hitResult = 0;
    t.StopMotion();
    ClearVolleys(t);
    t.holdFlag() = 1;
}
void EnterDownB(Orvane& t) {
    t.hitResult = 0;
    t.StopMotion();
    ClearVolleys(t);
}
void EnterAirB(Orvane& t) {
    t.gravity = 0.0f;
    t.hitResult = 0;
    ClearVolleys(t);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.holdFlag() = 1;
}
void EnterAirDownB(Orvane& t) {
    ClearVolleys(t);
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.holdFlag() = 1;
}

// Programs ---------------------------------------------------------------------------
void UpdateForwardB(Orvane& t) {
    ReleaseClearsHold(t, kOrvaneButtonB);
    if (StepEndsIn(t, kStand) || PlayedOutInto(t, 1, kStand)) return;
    if (FrameStarted(t, 0, 2) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x + 30.0f * t.facing, t.y + 190.0f);
    } else if (FrameStarted(t, 0, 3) || FrameStarted(t, 1, 2)) {
        StartFiring(t, true);
    }
    if (VolleyDue(t, 0)) {
        AimedFan(t, 135.0f);
        CountVolley(t);
    }
}

// 402 and 406: the hand effect as they start, then three bullets a volley from a point
// that moves 15 further ahead each volley.
void HandEffect(Orvane& t, float up) {
    if (t.part == 0 && t.frame == 0 && t.partTicks == 0) {
        Spawn(t, kObjectBullet, t.x, t.y + up, kLayerBack, {0.0f, 0.0f, 3.0f});
    }
}
void SteppedFan(Orvane& t, float up, float variant, float firstAngle, float turn) {
    const float ahead = Volleys(t) * 15.0f + 20.0f;
    for (int k = 0; k < 3; ++k) {
        const float angle = static_cast<float>(k) * 10.0f + firstAngle + Volleys(t) * turn - 10.0f;
        Bullet(t, t.x + ahead * t.facing, t.y + up, angle, variant);
    }
    CountVolley(t);
}

void UpdateDownB(Orvane& t) {
    HandEffect(t, 0.0f);
    if (StepEndsIn(t, kStand) || PlayedOutInto(t, 1, kStand)) return;
    if (FrameStarted(t, 0, 5)) {
        Firing(t) = 1;
        PayShot(t, kBulletDelay);
        Aim(t) = -60.0f;
    }
    if (t.part == 0 && VolleyDue(t, 0)) SteppedFan(t, -20.0f, 1.0f, Aim(t) - 20.0f, 5.0f);
}

// The air shots' fall; a landing in the shot parts stops the volleys in the landing part.
// False when the frame's program stops.
bool AirShotGoesOn(Orvane& t, bool landingCounts) {
    if (t.part == 2) {
        if (t.FollowFloor()) return false;
    } else {
        t.vy -= t.gravity;
        if (landingCounts && t.IsLanding()) {
            Firing(t) = 0;
            t.GotoPart(2);
            t.airActionCount = 0;
            PutOnFloor(t);
            t.StopMotion();
        }
    }
    if (StepEndsIn(t, kStand)) return false;
    return !PlayedOutInto(t, 1, kFall) && !PlayedOutInto(t, 2, kFall);
}

void UpdateAirB(Orvane& t) {
    ReleaseClearsHold(t, kOrvaneButtonB);
    if (!AirShotGoesOn(t, t.part <= 1)) return;
    if (FrameStarted(t, 0, 2) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x + 30.0f * t.facing, t.y + 190.0f);
    } else if (FrameStarted(t, 0, 3) || FrameStarted(t, 1, 2)) {
        StartFiring(t, false);
    }
    if (FrameStarted(t, 0, 8) || FrameStarted(t, 1, 7)) t.gravity = 0.6f;
    if (t.part <= 1 && VolleyDue(t, t.part == 0 ? 0 : 1)) {
        if (Volleys(t) == 0.0f) PayShot(t, kBulletDelay);
        AimedFan(t, 104.0f);
        CountVolley(t);
    }
}

void UpdateAirDownB(Orvane& t) {
    HandEffect(t, 30.0f);
    if (!AirShotGoesOn(t, t.part == 0 && t.frame >= 11)) return;
    if (FrameStarted(t, 0, 5)) {
        Firing(t) = 1;
        Aim(t) = 80.0f;
    }
    if (FrameStarted(t, 0, 12)) t.gravity = 0.6f;
    if (t.part == 0 && VolleyDue(t, 0)) {
        if (Volleys(t) == 0.0f) PayShot(t, kBulletDelay);
        SteppedFan(t, 40.0f, 2.0f, Aim(t), -10.0f);
    }
}

void UpdateDashB(Orvane& t) {
    if (t.frame >= 10) {
        if (t.FollowFloor()) return;
        BrakeForward(t, 1.0f);
    } else {
        BrakeForward(t, 0.1f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) StrikeEffect(t, kLayerFront, 1.0f);
    if (AtFrame(t, 5)) PlayCommonSound(kSoundStrike);
}

constexpr Orvane::Entry kNormalsBEntries[] = {
    {400, 400, EnterForwardB, UpdateForwardB}, {402, 402, EnterDownB, UpdateDownB},
    {404, 404, EnterAirB, UpdateAirB},         {406, 406, EnterAirDownB, UpdateAirDownB},
    {408, 408, EnterBodyStrike, UpdateDashB},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> NormalBulletActions() {
    return kNormalsBEntries;
}

}  // namespace orvane
