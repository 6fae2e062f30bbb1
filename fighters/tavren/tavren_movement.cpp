// Movement below action 300: standing, crouching, walking, jumps and landing (0-10), rolls
// (197-199), dashes, high jumps, flight and guard cancels (200-226).
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr float kWalkSpeed = 4.5f;
constexpr float kStandBrake = 0.5f;
constexpr std::int32_t kClearWeather = 0;  // the weather that speeds flight up
constexpr float kFlightCeiling = 680.0f;

// Standing, crouching: brake any momentum toward 0, else stand still.
void Settle(Tavren& t, bool clearWhenStill) {
    if (clearWhenStill && t.vx == 0.0f) t.momentumFlag = 0;
    if (!t.momentumFlag) {
        t.StopMotion();
        return;
    }
    const float before = t.vx;
    t.vx += before > 0.0f ? -kStandBrake : kStandBrake;
    if ((before > 0.0f && t.vx < 0.0f) || (before < 0.0f && t.vx > 0.0f)) {
        t.StopMotion();
        t.momentumFlag = 0;
    }
}

void UpdateStand(Tavren& t) {
    if (t.FollowFloor()) return;
    Settle(t, true);
    t.StepAnimation();
}

// 1 crouch down, 2 crouching, 3 stand up: `next` follows the end (-1 loops).
void UpdateCrouchPart(Tavren& t, std::int16_t next) {
    if (t.FollowFloor()) return;
    Settle(t, false);
    if (t.StepAnimation() && next >= 0) t.SetAction(next);
}
void UpdateCrouchDown(Tavren& t) {
    UpdateCrouchPart(t, kCrouch);
}
void UpdateCrouching(Tavren& t) {
    UpdateCrouchPart(t, -1);
}
void UpdateStandUp(Tavren& t) {
    UpdateCrouchPart(t, kStand);
}

void EnterWalkForward(Tavren& t) {
    t.vx = kWalkSpeed;
}
void EnterWalkBack(Tavren& t) {
    t.vx = -kWalkSpeed;
}
void UpdateWalkForward(Tavren& t) {
    if (t.FollowFloor()) return;
    t.SetWalkVelocity(kWalkSpeed);
    t.StepAnimation();
}
void UpdateWalkBack(Tavren& t) {
    if (t.FollowFloor()) return;
    t.SetWalkVelocity(-kWalkSpeed);
    t.StepAnimation();
}

// 6, 7, 8: take-off in part 0, then flight until landing.
void UpdateJump(Tavren& t, float speed) {
    if (t.part == 0) {
        if (t.FollowFloor()) return;
        if (!t.momentumFlag) t.StopMotion();
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Land(t);
            return;
        }
    }
    t.StepAnimation();
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(speed);
        t.vy = 15.0f;
        t.gravity = 0.55f;
        t.momentumFlag = 0;
    }
}
void UpdateJumpUp(Tavren& t) {
    UpdateJump(t, 0.0f);
}
void UpdateJumpForward(Tavren& t) {
    UpdateJump(t, 4.0f);
}
void UpdateJumpBack(Tavren& t) {
    UpdateJump(t, -4.0f);
}

void UpdateFall(Tavren& t) {
    if (t.gravity == 0.0f) t.gravity = 0.6f;
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    t.StepAnimation();
}

void UpdateLanding(Tavren& t) {
    if (t.FollowFloor()) return;
    t.StopMotion();
    if (t.StepAnimation()) t.SetAction(t.stickY != 0 ? kCrouch : kStand);
}

// The end of a roll or get-up.
void EndRoll(Tavren& t) {
    if (t.IsStoryOpponent()) {
        t.SetAction(kStoryStand);
        t.strikeInvulTimer = 3;
        t.projectileInvulTimer = 3;
        return;
    }
    t.SetAction(kStand);
    if (t.stickY > 0) t.SetAction(kCrouchDown);
}

void UpdateRoll(Tavren& t, float speed) {
    if ((t.part == 0 && t.frame <= 2) || t.part == 2) {
        if (t.FollowFloor()) return;
    }
    if (t.part == 0 || t.part == 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(2);
        }
    }
    if (t.StepAnimation()) {
        EndRoll(t);
        return;
    }
    if (FrameStarted(t, 2, 4)) FaceByPosition(t);
    if (FrameStarted(t, 0, 3)) {
        t.vy = 4.5f;
        t.vx = speed;
        t.gravity = 0.35f;
    }
}
void UpdateRollForward(Tavren& t) {
    UpdateRoll(t, 12.5f);
}
void UpdateRollBack(Tavren& t) {
    UpdateRoll(t, -12.5f);
}
void UpdateGetUp(Tavren& t) {
    if (t.FollowFloor()) return;
    if (t.StepAnimation()) {
        EndRoll(t);
        return;
    }
    if (FrameStarted(t, 2, 2)) FaceByPosition(t);
}

// 200 and 223: the run of part 1 ends in 204 after `release` counted frames without
// forward held, or after 45.
bool RunEnds(Tavren& t, std::int16_t release) {
    const std::int16_t count = t.actionCounter();
    if ((count > release && !HoldingForward(t)) || count > 45) {
        t.SetAction(kDashStop);
        return true;
    }
    return false;
}

void UpdateDash(Tavren& t) {
    if (t.FollowFloor()) return;
    t.momentumFlag = 1;
    if (t.vx > 8.0f) t.vx = std::max(8.0f, t.vx - 0.5f);
    t.StepAnimation();
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectDust, t.facing);
        if (t.stickY < 0) {
            t.SetAction(HoldingForward(t) ? kDashJumpForward : kDashJumpUp);
            return;
        }
        ++t.actionCounter();
        if (RunEnds(t, 5)) return;
    }
    if (FrameStarted(t, 0, 3)) {
        t.SetWalkVelocity(15.5f);
        LaunchPuff(t, t.facing, t.x + 80.0f * t.facing, t.y + 80.0f, t.x, t.y + 80.0f);
    }
}

// 201 and 224: hop back, land into part 3 and slide to a stop.
void UpdateBackStep(Tavren& t, float slideBrake, bool guardCancel) {
    if (t.part == 0 || t.part == 3) {
        if (t.FollowFloor()) return;
    }
    if (t.part == 1 || t.part == 2) {
        t.vy -= 0.5f;
        if (EveryFifthTick(t)) Dust(t, kEffectDust, static_cast<std::int8_t>(-t.facing));
    }
    if (t.part == 3) t.vx = std::min(0.0f, t.vx + slideBrake);
    if (t.part < 3 && t.IsLanding()) {
        t.vy = 0.0f;
        if (!guardCancel) {
            t.gravity = 0.0f;
            PutOnFloor(t);
        }
        t.GotoPart(3);
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.vx = 0.0f;
        return;
    }
    if (PartStarted(t, 1) && (!guardCancel || t.actionCounter() == 0)) {
        if (guardCancel) t.actionCounter() = 1;
        t.SetWalkVelocity(-14.0f);
        t.vy = 4.0f;
        LaunchPuff(t, static_cast<std::int8_t>(-t.facing), t.x, t.y + 80.0f, t.x, t.y + 80.0f);
    }
}
void UpdateBackDash(Tavren& t) {
    UpdateBackStep(t, 3.0f, false);
}
void UpdateGuardCancelBackStep(Tavren& t) {
    UpdateBackStep(t, 2.0f, true);
}

// Falling during an air move; true when it landed (the frame ends).
bool AirFall(Tavren& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    Land(t);
    return true;
}

void ForwardLaunch(Tavren& t) {
    t.SetWalkVelocity(10.0f);
    t.actionCounter() = 0;
    t.vy = 4.0f;
    t.gravity = 0.45f;
    LaunchPuff(t, t.facing, t.x + 80.0f * t.facing, t.y + 110.0f, t.x, t.y + 110.0f);
}

void BackLaunch(Tavren& t) {
    t.SetWalkVelocity(-10.0f);
    t.vy = 4.0f;
    t.gravity = 0.45f;
    LaunchPuff(t, static_cast<std::int8_t>(-t.facing), t.x, t.y + 120.0f, t.x, t.y + 120.0f);
}

void UpdateAirDashForward(Tavren& t) {
    if (AirFall(t)) return;
    if (t.part == 1 && EveryFifthTick(t)) Dust(t, kEffectDust, t.facing);
    t.StepAnimation();
    if (FrameStarted(t, 0, 3)) ForwardLaunch(t);
    if (PartStarted(t, 2)) t.FaceOpponent();
}

void UpdateAirDashBack(Tavren& t) {
    if (PartStarted(t, 0)) BackLaunch(t);
    if (AirFall(t)) return;
    if (t.part == 1 && EveryFifthTick(t)) Dust(t, kEffectDust, static_cast<std::int8_t>(-t.facing));
    t.StepAnimation();
    if (PartStarted(t, 2)) t.FaceOpponent();
}

void UpdateDashStop(Tavren& t) {
    if (t.FollowFloor()) return;
    t.vx -= 0.75f;
    if (t.vx < 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.momentumFlag = 0;
    }
}

// The high jumps and the guard cancels that jump: launch speed and vy, whether part 1
// raises dust, and whether part 1 gives way to part 2 once vy drops below 4.
struct HighJump {
    float speed;
    float launchVy;
    bool dust;
    bool peakPart;
};

void UpdateHighJump(Tavren& t, const HighJump& jump) {
    if (t.part == 0 && t.FollowFloor()) return;
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    if (t.IsOnGround() || t.vy > 0.0f) t.grazeTimer = 2;
    if (t.part >= 1) t.vy = std::max(-20.0f, t.vy - t.gravity);
    if (t.part == 1 && jump.dust && EveryFifthTick(t)) Dust(t, kEffectHighJumpDust, t.facing);
    if (t.part == 1 && jump.peakPart && t.vy < 4.0f) t.GotoPart(2);
    t.StepAnimation();
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(jump.speed);
        t.vy = jump.launchVy;
        t.gravity = 0.65f;
        t.momentumFlag = 0;
        Effect(t, kEffectHighJump, t.x, t.y);
    }
}

template <int kSpeed, int kVyTenths, bool kDust, bool kPeak>
void UpdateHighJumpOf(Tavren& t) {
    UpdateHighJump(t, {static_cast<float>(kSpeed), kVyTenths / 10.0f, kDust, kPeak});
}

void UpdateGuardCancelDash(Tavren& t) {
    if (t.FollowFloor()) return;
    t.momentumFlag = 1;
    t.StepAnimation();
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectDust, t.facing);
        ++t.actionCounter();
        if (RunEnds(t, 12)) return;
    }
    if (FrameStarted(t, 0, 3)) {
        t.SetWalkVelocity(7.5f);
        ++t.actionCounter();
        LaunchPuff(t, t.facing, t.x + 80.0f * t.facing, t.y + 80.0f, t.x, t.y + 80.0f);
    }
}

void UpdateAirGuardCancelBack(Tavren& t) {
    if (t.part >= 1 && AirFall(t)) return;
    if (t.part == 2 && EveryFifthTick(t)) Dust(t, kEffectDust, static_cast<std::int8_t>(-t.facing));
    if (t.StepAnimation()) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) BackLaunch(t);
}

void UpdateAirGuardCancelForward(Tavren& t) {
    if (AirFall(t)) return;
    if (t.part == 2 && EveryFifthTick(t)) Dust(t, kEffectDust, t.facing);
    if (t.StepAnimation()) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) ForwardLaunch(t);
    if (PartStarted(t, 3)) t.FaceOpponent();
}

// Flight 214 and homing flight 217.
void EnterFlight(Tavren& t) {
    t.vx = t.vy = 0.0f;
    t.actionFrames() = 0;
    t.gravity = 0.6f;
    t.pivotX = 0.0f;
    t.pivotY = 95.0f;
    t.actionParam() = 10.0f;
    t.actionParam4() = 0.0f;
}
void EnterHomingFlight(Tavren& t) {
    t.ResetDrawParams();
    EnterFlight(t);
}

// The target angle the stick points at (along the facing); the previous one at rest.
void StickTarget(Tavren& t) {
    const int along = t.facing * t.stickX;
    const int side = along > 0 ? 0 : (along < 0 ? 2 : 1);  // forward, neutral, back
    if (t.stickY > 0) {
        static constexpr std::int16_t kDown[3] = {-45, -90, -135};
        t.actionTimer() = kDown[side];
    } else if (t.stickY < 0) {
        static constexpr std::int16_t kUp[3] = {45, 90, 135};
        t.actionTimer() = kUp[side];
    } else if (side != 1) {
        t.actionTimer() = side == 0 ? 0 : 180;
    }
}

struct FlightRules {
    bool homing;
    float turn;       // degrees per frame
    float turnClear;  // under the clear weather 0
    std::int32_t spirit;
    std::int16_t spiritDelay;
    std::int16_t releaseFrames;  // frames of flight after which letting go of D ends it
};
constexpr FlightRules kFlightRules = {false, 1.0f, 3.0f, 10, 1, 10};
constexpr FlightRules kHoming = {true, 0.7f, 2.8f, 15, 60, 20};

// Ends the flight into the fall of part 5 (facing the way it flew) or 6.
void EndFlight(Tavren& t) {
    t.ResetDrawParams();
    const bool facingForward = t.part == 1 || t.part == 2;
    const bool behind = OpponentBehind(t);
    if (behind) {
        t.facing = static_cast<std::int8_t>(-t.facing);
        t.vx = -t.vx;
    }
    t.GotoPart(facingForward == behind ? 6 : 5);
}

// Steps 2-9 of a flying frame; true when the flight ended.
bool Fly(Tavren& t, const FlightRules& rules) {
    ++t.actionFrames();
    const bool clear = t.weather == kClearWeather;
    std::int32_t turn = t.actionTimer() - static_cast<std::int32_t>(t.flightAngle());
    while (turn > 180) turn -= 360;
    while (turn <= -180) turn += 360;  // exactly opposite turns upward
    t.actionStep() = static_cast<std::int16_t>(turn);
    const float step = clear ? rules.turnClear : rules.turn;
    const float wanted = static_cast<float>(turn);
    t.flightAngle() += wanted > 0.0f ? std::min(step, wanted) : std::max(-step, wanted);
    t.vx = CosDeg(t.flightAngle()) * t.actionParam();
    t.vy = SinDeg(t.flightAngle()) * t.actionParam();
    if (t.y > kFlightCeiling && t.vy > 0.0f) t.vy = 0.0f;
    t.actionParam() = std::min(10.0f, t.actionParam() + 0.3f);
    if (clear) {
        t.ConsumeSpirit(5, 1);
    } else {
        t.ConsumeSpirit(rules.spirit, rules.spiritDelay);
    }
    t.rotationZ = t.vx < 0.0f ? 180.0f - t.flightAngle() : -t.flightAngle();
    if (t.vx < 0.0f && (t.part == 1 || t.part == 2))
        t.GotoPart(static_cast<std::int16_t>(t.part + 2));
    if (t.vx > 0.0f && (t.part == 3 || t.part == 4))
        t.GotoPart(static_cast<std::int16_t>(t.part - 2));
    if (t.partTicks % 5 == 1) {
        Effect(t, kEffectPuff, t.x + 100.0f * t.facing * CosDeg(t.flightAngle()),
               t.y + 100.0f + 100.0f * SinDeg(t.flightAngle()));
    }
    if ((t.heldCounts[kButtonD] == 0 && t.actionFrames() > rules.releaseFrames) || t.spirit <= 0) {
        EndFlight(t);
        return true;
    }
    return false;
}

void UpdateFlightWith(Tavren& t, const FlightRules& rules) {
    if (t.StepAnimation() || PartStarted(t, 6)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) PlayCommonSound(kSoundDash);
    if (rules.homing) {
        if (t.target) {
            t.actionTimer() = static_cast<std::int16_t>(
                Atan2Deg(t.target->y + 100.0f - t.y, t.facing * (t.target->x - t.x)));
        }
    } else {
        StickTarget(t);
    }
    if (t.part == 5 || t.part == 6) t.vy -= t.gravity;
    if (t.part >= 1 && t.part <= 4 && Fly(t, rules)) return;
    if (!t.IsLanding()) return;
    PutOnFloor(t);
    t.vy = 0.0f;
    if (rules.homing) t.gravity = 0.0f;
    if (t.part < 5) {
        t.ResetDrawParams();
        t.SetAction(kFlightLanding);
    } else {
        t.SetAction(kLanding);
        t.StopMotion();
    }
}
void UpdateFlight(Tavren& t) {
    UpdateFlightWith(t, kFlightRules);
}
void UpdateHomingFlight(Tavren& t) {
    UpdateFlightWith(t, kHoming);
}

void UpdateFlightLanding(Tavren& t) {
    if (t.FollowFloor()) return;
    if (t.vx > 0.0f) t.vx = std::max(0.0f, t.vx - 0.75f);
    if (t.vx < 0.0f) t.vx = std::min(0.0f, t.vx + 0.75f);
    if (t.StepAnimation()) t.SetAction(kStand);
}

constexpr Tavren::Entry kMovementEntries[] = {
    {0, 0, nullptr, UpdateStand},
    {1, 1, nullptr, UpdateCrouchDown},
    {2, 2, nullptr, UpdateCrouching},
    {3, 3, nullptr, UpdateStandUp},
    {4, 4, EnterWalkForward, UpdateWalkForward},
    {5, 5, EnterWalkBack, UpdateWalkBack},
    {6, 6, nullptr, UpdateJumpUp},
    {7, 7, nullptr, UpdateJumpForward},
    {8, 8, nullptr, UpdateJumpBack},
    {9, 9, nullptr, UpdateFall},
    {10, 10, nullptr, UpdateLanding},
    {197, 197, nullptr, UpdateRollForward},
    {198, 198, nullptr, UpdateRollBack},
    {199, 199, nullptr, UpdateGetUp},
    {200, 200, nullptr, UpdateDash},
    {201, 201, nullptr, UpdateBackDash},
    {202, 202, nullptr, UpdateAirDashForward},
    {203, 203, nullptr, UpdateAirDashBack},
    {204, 204, nullptr, UpdateDashStop},
    {208, 208, nullptr, UpdateHighJumpOf<0, 200, true, true>},
    {209, 209, nullptr, UpdateHighJumpOf<8, 175, false, true>},
    {210, 210, nullptr, UpdateHighJumpOf<-8, 175, false, true>},
    {211, 211, nullptr, UpdateHighJumpOf<3, 200, true, false>},
    {212, 212, nullptr, UpdateHighJumpOf<9, 150, false, false>},
    {214, 214, EnterFlight, UpdateFlight},
    {215, 215, nullptr, UpdateFlightLanding},
    {217, 217, EnterHomingFlight, UpdateHomingFlight},
    {220, 220, nullptr, UpdateHighJumpOf<0, 200, true, true>},
    {221, 221, nullptr, UpdateHighJumpOf<8, 175, true, true>},
    {222, 222, nullptr, UpdateHighJumpOf<-8, 175, true, true>},
    {223, 223, nullptr, UpdateGuardCancelDash},
    {224, 224, nullptr, UpdateGuardCancelBackStep},
    {225, 225, nullptr, UpdateAirGuardCancelBack},
    {226, 226, nullptr, UpdateAirGuardCancelForward},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> MovementActions() {
    return kMovementEntries;
}

}  // namespace tavren
