// The B attacks: the volleys 400-406, five volleys of three blades 800 at 3-frame
// intervals (seven when the button is held into part 1), aimed at the opponent within the
// row's range and turned a little from one volley to the next; and the dash B 408.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

constexpr std::int32_t kVolleySpirit = 200;
constexpr std::int16_t kVolleySpiritDelay = 45;
constexpr std::int32_t kVolleyGauge = 10;
constexpr std::int16_t kVolleys = 5;
constexpr std::int16_t kVolleyInterval = 3;
constexpr float kBladeSpeed = 5.0f;
constexpr float kBladeSpread[] = {0.0f, 5.0f, 10.0f};
constexpr std::int16_t kHoldDecisionFrame = 4;
constexpr float kAirVolleyGravity = 0.7f;

struct Recoil {
    float vx, vy;
};

// One volley attack. A blade's angle is aim + `turnBase` + `turnStep` x (volleys fired
// before) + its spread; it starts `reach` out from (`centreX`, `centreY`) along that angle.
struct Volley {
    std::int16_t fireFrame = 0;
    std::int16_t heldFireFrame = -1;  // in part 1; -1: no held form
    std::int16_t heldVolleys = 0;
    bool aimed = false;
    float aimMin = 0.0f;
    float aimMax = 0.0f;
    float turnBase = 0.0f;
    float turnStep = 0.0f;
    float reach = 0.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float chargeX = 0.0f;  // effect 62 as the held form begins
    float chargeY = 0.0f;
    bool air = false;
    Recoil recoil{};  // in the air, at the fire frame
    Recoil heldRecoil{};
    std::int16_t end = 0;  // on the ground, the action after it
};

constexpr Volley kStanding = {.fireFrame = 6,
                              .heldFireFrame = 3,
                              .heldVolleys = 7,
                              .aimed = true,
                              .aimMin = -20.0f,
                              .aimMax = 20.0f,
                              .turnBase = -9.0f,
                              .turnStep = 2.0f,
                              .reach = 40.0f,
                              .centreY = 125.0f,
                              .chargeX = -40.0f,
                              .chargeY = 136.0f,
                              .end = kStand};
constexpr Volley kForward = [] {
    Volley volley = kStanding;
    volley.aimMin = -40.0f;
    volley.aimMax = -20.0f;
    return volley;
}();
constexpr Volley kLow = {.fireFrame = 5,
                         .heldFireFrame = -1,
                         .heldVolleys = kVolleys,
                         .turnBase = -50.0f,
                         .turnStep = -6.0f,
                         .reach = 70.0f,
                         .centreX = 50.0f,
                         .centreY = 75.0f,
                         .end = kCrouch};
constexpr Volley kAir = {.fireFrame = 5,
                         .heldFireFrame = 2,
                         .heldVolleys = 7,
                         .aimed = true,
                         .aimMin = -20.0f,
                         .aimMax = 20.0f,
                         .turnBase = -1.0f,
                         .turnStep = -2.0f,
                         .reach = 80.0f,
                         .centreY = 100.0f,
                         .chargeX = 30.0f,
                         .chargeY = 130.0f,
                         .air = true,
                         .recoil = {-6.0f, 9.0f},
                         .heldRecoil = {-6.0f, 9.0f}};
// The level volley: its held form too stops after five volleys.
constexpr Volley kAirLevel = [] {
    Volley volley = kAir;
    volley.aimMin = -10.0f;
    volley.aimMax = 10.0f;
    volley.heldVolleys = kVolleys;
    return volley;
}();
constexpr Volley kAirDown = [] {
    Volley volley = kAir;
    volley.aimMin = 40.0f;
    volley.aimMax = 60.0f;
    volley.heldRecoil = {-4.0f, 12.0f};
    return volley;
}();

const Volley& VolleyOf(std::int16_t action) {
    switch (action) {
        case 400:
            return kStanding;
        case 401:
            return kForward;
        case 402:
            return kLow;
        case 404:
            return kAir;
        case 405:
            return kAirLevel;
        default:
            return kAirDown;
    }
}

// Work words: firing (1 while the volleys go), frames since firing began, volleys fired,
// and the aim.
std::int16_t& Firing(Vindra& t) {
    return t.actionCounters[0];
}
std::int16_t& FiringFrames(Vindra& t) {
    return t.actionCounters[1];
}
std::int16_t& Fired(Vindra& t) {
    return t.actionCounters[2];
}
float& Aim(Vindra& t) {
    return t.actionValues[2];
}

void EnterGroundVolley(Vindra& t) {
    t.StopMotion();
    Firing(t) = FiringFrames(t) = Fired(t) = 0;
    t.holdFlag() = 1;
    t.hitResult = 0;
}
void EnterAirVolley(Vindra& t) {
    t.gravity = 0.0f;
    Firing(t) = FiringFrames(t) = Fired(t) = 0;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.holdFlag() = 1;
    t.hitResult = 0;
}

// The aim at the opponent, clamped to the row's range.
float AimAtOpponent(const Vindra& t, const Volley& volley) {
    if (!volley.aimed || !t.target) return 0.0f;
    const float aim =
        -Atan2Deg(t.target->y - t.y, static_cast<float>(t.facing) * (t.target->x - t.x));
    return std::clamp(aim, volley.aimMin, volley.aimMax);
}

void StartFiring(Vindra& t, const Volley& volley, bool held) {
    Aim(t) = AimAtOpponent(t, volley);
    Firing(t) = 1;
    t.ConsumeSpirit(kVolleySpirit, kVolleySpiritDelay);
    if (!volley.air) return;
    const Recoil& recoil = held ? volley.heldRecoil : volley.recoil;
    t.vx = recoil.vx;
    t.vy = recoil.vy;
    t.gravity = kAirVolleyGravity;
}

// Every third frame while firing, three blades, up to the form's count.
void FireVolleys(Vindra& t, const Volley& volley) {
    if (Firing(t) != 1) return;
    const std::int16_t limit = t.part == 1 ? volley.heldVolleys : kVolleys;
    if (FiringFrames(t) % kVolleyInterval == 0 && Fired(t) < limit) {
        t.hitResult = 1;
        const float turn = Aim(t) + volley.turnBase + volley.turnStep * Fired(t);
        for (float spread : kBladeSpread) {
            const float p = turn + spread;
            SpawnAt(t, kObjectBlade, volley.centreX + volley.reach * CosDeg(-p),
                    volley.centreY + volley.reach * SinDeg(-p), {p, kBladeSpeed, 0.0f});
        }
        t.GainCardGauge(kVolleyGauge);
        t.PlayCharacterSound(kOwnSoundVolley);
        ++Fired(t);
    }
    ++FiringFrames(t);
}

// After the step: the held form, and the fire frame of either form.
void HoldAndFire(Vindra& t, const Volley& volley) {
    if (t.part == 0 && AtFrame(t, kHoldDecisionFrame) && t.holdFlag() &&
        volley.heldFireFrame >= 0) {
        t.GotoPart(1);
        EffectAt(t, kEffectCharge, volley.chargeX, volley.chargeY);
        return;
    }
    if ((t.part == 0 && AtFrame(t, volley.fireFrame)) ||
        (t.part == 1 && AtFrame(t, volley.heldFireFrame))) {
        StartFiring(t, volley, t.part == 1);
    }
}

void UpdateGroundVolley(Vindra& t) {
    const Volley& volley = VolleyOf(t.action);
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonB);
    FireVolleys(t, volley);
    if (t.StepAnimation() || Reached(t, 1)) {
        t.SetAction(volley.end);
        return;
    }
    HoldAndFire(t, volley);
}

// The air volleys land into their part 2 and end in the fall (or standing once landed).
void UpdateAirVolley(Vindra& t) {
    const Volley& volley = VolleyOf(t.action);
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, 2)) {
            t.airActionCount = 0;
            return;
        }
    }
    ReleaseClearsHold(t, kButtonB);
    FireVolleys(t, volley);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (Reached(t, 1) || Reached(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    HoldAndFire(t, volley);
}

// 408: the dash B, striking three times and staying cancellable after a connected hit.
void EnterDashB(Vindra& t) {
    t.vx = 12.5f;
    t.vy = 0.0f;
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    RequestOrbitLaunch(t);
    Arm(t, 3);
}
void UpdateDashB(Vindra& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 4) BrakeForward(t, 0.5f);
    if (t.hitResult != 0) t.actionCounter() = 1;
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 2)) PlayCommonSound(kSoundStrike);
    if (AtFrame(t, 4) || AtFrame(t, 5)) {
        t.hitResult = 0;
        RequestOrbitLaunch(t);
    }
    if (AtFrame(t, 6) && t.actionCounter() == 1) t.hitResult = 1;
}

constexpr Vindra::Entry kNormalsB[] = {
    {400, 402, EnterGroundVolley, UpdateGroundVolley},
    {404, 406, EnterAirVolley, UpdateAirVolley},
    {408, 408, EnterDashB, UpdateDashB},
};

}  // namespace

namespace vindra {

std::span<const Vindra::Entry> NormalBActions() {
    return kNormalsB;
}

}  // namespace vindra
