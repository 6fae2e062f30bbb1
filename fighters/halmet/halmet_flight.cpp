// Halmet's back steps (201 and the guard cancel 224: a hop back from part 1, falling in
// parts 1-3 and landing into part 4) and its flight 214, whose forward, steep, vertical and
// backward parts each end in a part of their own. The kit's shapes have neither.
#include <cstdlib>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr std::int32_t kEffectDust = 124;
constexpr int kSoundDash = 31;

// The back step.
constexpr std::int16_t kBackStepLandingPart = 4;
constexpr float kBackStepSpeed = -10.0f;
constexpr float kBackStepVy = 2.0f;
constexpr float kBackStepGravity = 0.2f;
constexpr float kBackStepPuffHeight = 80.0f;

void UpdateBackStep(Halmet& t) {
    if ((t.part == 0 || t.part == kBackStepLandingPart) && t.FollowFloor()) return;
    if (!t.IsOnGround() && EveryFifthTick(t))
        Dust(t, kEffectDust, static_cast<std::int8_t>(-t.facing));
    // The hop falls from its launch; part 0 is the crouch before it on the floor.
    if (t.part >= 1 && t.part < kBackStepLandingPart) {
        t.vy -= t.gravity;
        if (LandIn(t, kBackStepLandingPart)) return;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.vx = 0.0f;
        return;
    }
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(kBackStepSpeed);
        t.vy = kBackStepVy;
        t.gravity = kBackStepGravity;
        LaunchPuff(t, static_cast<std::int8_t>(-t.facing), t.x, t.y + kBackStepPuffHeight, t.x,
                   t.y + kBackStepPuffHeight);
    }
}

// The flight. Its parts: 0 the start, 1-2 forward, 3 steep, 4-5 vertical, 6-7 backward,
// 8 turning from backward, 9-11 the endings (forward and steep, vertical, backward).
constexpr float kFlightGravity = 0.6f;
constexpr float kFlightPivotY = 95.0f;
constexpr float kFlightSpeed = 9.0f;
constexpr float kFlightCeiling = 680.0f;
constexpr std::int32_t kClearWeather = 0;
constexpr float kTurnClear = 6.0f;
constexpr float kTurn = 5.0f;
constexpr std::int32_t kSpiritClear = 4;
constexpr std::int32_t kSpirit = 8;
constexpr std::int16_t kReleaseFrames = 10;

std::int16_t& TargetAngle(Halmet& t) {
    return t.actionCounters[1];
}
std::int16_t& TurnDifference(Halmet& t) {
    return t.actionCounters[2];
}
std::int16_t& FlightFrames(Halmet& t) {
    return t.actionCounters[3];
}

void EnterFlight(Halmet& t) {
    FlightFrames(t) = 0;
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.gravity = kFlightGravity;
    t.pivotX = 0.0f;
    t.pivotY = kFlightPivotY;
    t.actionParam() = kFlightSpeed;
    t.actionParam4() = 0.0f;
}

// The stick's direction along the facing; at rest the previous target stays.
void AimByStick(Halmet& t) {
    const int along = t.facing * t.stickX;
    const int side = along > 0 ? 0 : (along < 0 ? 2 : 1);  // forward, neutral, back
    if (t.stickY < 0) {
        static constexpr std::int16_t kUp[3] = {45, 90, 135};
        TargetAngle(t) = kUp[side];
    } else if (t.stickY > 0) {
        static constexpr std::int16_t kDown[3] = {-45, -90, -135};
        TargetAngle(t) = kDown[side];
    } else if (side != 1) {
        TargetAngle(t) = side == 0 ? 0 : 180;
    }
}

void Turn(Halmet& t) {
    std::int32_t difference = TargetAngle(t) - static_cast<std::int32_t>(t.flightAngle());
    while (difference > 180) difference -= 360;
    while (difference < -180) difference += 360;
    TurnDifference(t) = static_cast<std::int16_t>(difference);
    float& angle = t.flightAngle();
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    const float step = t.weather == kClearWeather ? kTurnClear : kTurn;
    if (difference > 0) angle += step;
    if (difference < 0) angle -= step;
}

// The part the angle asks for; true when it changed the part.
bool FollowAngle(Halmet& t) {
    const float angle = t.flightAngle();
    const bool backward = angle >= 135.0f || angle <= -135.0f;
    std::int16_t next = t.part;
    if (t.part <= 2 && (angle > 60.0f || angle < -60.0f)) {
        next = 3;
    } else if (t.part == 4 || t.part == 5) {
        if (angle >= -45.0f && angle <= 45.0f) next = 1;
        if (backward) next = 6;
    } else if ((t.part == 6 || t.part == 7) && angle > -120.0f && angle < 120.0f) {
        next = 8;
    }
    if (next == t.part) return false;
    t.GotoPart(next);
    return true;
}

// The ending part of each flying part; the steep and turning parts keep their frame.
void EndFlight(Halmet& t) {
    if (OpponentBehind(t)) {
        t.facing = static_cast<std::int8_t>(-t.facing);
        t.vx = -t.vx;
    }
    const std::int16_t frame = t.frame;
    switch (t.part) {
        case 1:
        case 2:
            t.GotoPart(9);
            break;
        case 3:
            t.GotoPart(9);
            t.SetFrame(frame);
            break;
        case 4:
        case 5:
            t.GotoPart(10);
            break;
        case 6:
        case 7:
            t.GotoPart(11);
            break;
        default:
            t.GotoPart(11);
            t.SetFrame(frame);
            break;
    }
}

// One flying frame (parts 1-8); true when the part changed or the flight ended.
bool Fly(Halmet& t) {
    ++FlightFrames(t);
    Turn(t);
    t.vx = CosDeg(t.flightAngle()) * t.actionParam();
    t.vy = SinDeg(t.flightAngle()) * t.actionParam();
    if (t.y > kFlightCeiling && t.vy > 0.0f) t.vy = 0.0f;
    if (t.weather == kClearWeather) {
        t.ConsumeSpirit(kSpiritClear, 1);
    } else {
        t.ConsumeSpirit(kSpirit, 1);
    }
    if (FollowAngle(t)) return true;
    if ((t.heldCounts[kButtonD] == 0 && FlightFrames(t) > kReleaseFrames) || t.spirit < 1) {
        EndFlight(t);
        return true;
    }
    return false;
}

void UpdateFlight(Halmet& t) {
    if (t.StepAnimation() || PartStarted(t, 10) || PartStarted(t, 11)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 9)) t.GotoPart(5);
    if (PartStarted(t, 1)) {
        PlayCommonSound(kSoundDash);
        const float angle = t.flightAngle();
        if (angle >= 135.0f || angle <= -135.0f) {
            t.GotoPart(6);
        } else if (angle > 45.0f || angle < -45.0f) {
            t.GotoPart(4);
        }
    }
    AimByStick(t);
    if (t.part >= 9) t.vy -= t.gravity;
    if (t.part >= 1 && t.part <= 8 && Fly(t)) return;
    if (!t.IsLanding()) return;
    PutOnFloor(t);
    t.vy = 0.0f;
    t.gravity = 0.0f;
    if (t.part >= 9) {
        t.SetAction(kLanding);
        t.StopMotion();
    } else {
        t.ResetDrawParams();
        t.SetAction(kFlightLanding);
    }
}

constexpr Halmet::Entry kHalmetOwnMovement[] = {
    {201, 201, nullptr, UpdateBackStep},
    {kFlight, kFlight, EnterFlight, UpdateFlight},
    {224, 224, nullptr, UpdateBackStep},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> OwnMovementActions() {
    return kHalmetOwnMovement;
}

}  // namespace halmet
