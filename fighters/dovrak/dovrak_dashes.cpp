// Dovrak's own dashes: the forward and back dashes are hops that land into part 3 and brake
// there, the guard-cancel dash runs on the ground, the air dashes launch and then slow down
// to a fall, and the flight is a single burst in the direction the stick chose.
#include <vector>

#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/movement_numbers.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/dovrak/dovrak.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace fighter_kit;
using namespace dovrak;

constexpr std::int16_t kCrouchDown = 1;
constexpr std::int16_t kFlightLanding = 215;
constexpr std::int32_t kEffectDust = 124;
constexpr float kPuffAhead = 80.0f;
constexpr float kGroundPuffHeight = 80.0f;
constexpr float kAirPuffHeight = 110.0f;
constexpr int kLandingPart = 3;

// Effects 125 ahead and 126 at the fighter, at `height`, with shared sound 31.
void DashPuff(Dovrak& t, float height) {
    LaunchPuff(t, t.facing, t.x + kPuffAhead * t.facing, t.y + height, t.x, t.y + height);
}

// 200 and 201: a hop launched at 1:0 that lands into part 3 and brakes there.
struct Hop {
    // Along the facing, so a negative speed hops back; its sign also picks the direction of the
    // braking in UpdateHop.
    float speed;
    float vy;
    float gravity;
    float brake;  // toward 0 in part 3
};
constexpr Hop kForwardHop = {15.0f, 25.0f, 2.5f, 2.0f};
constexpr Hop kBackHop = {-22.0f, 40.0f, 6.0f, 4.0f};

void UpdateHop(Dovrak& t, const Hop& hop) {
    // Parts 0 and 3 stand on the floor and parts 1 and 2 are in the air, so each pair has its own
    // test, and either one may take over the frame.
    if ((t.part == 0 || t.part == kLandingPart) && t.FollowFloor()) return;
    if ((t.part == 1 || t.part == 2) && FallAndLand(t, kLandingPart)) return;
    if (t.part == kLandingPart) {
        // The clamp at 0 keeps the brake from reversing the slide: landing at 15 the forward hop
        // stops after 8 frames (13, 11 ... 1, 0), and landing at -22 the back hop after 6.
        t.vx =
            hop.speed > 0.0f ? std::max(0.0f, t.vx - hop.brake) : std::min(0.0f, t.vx + hop.brake);
    }
    if (t.StepAnimation()) {
        t.vx = 0.0f;
        t.SetAction(kStand);
        if (t.stickY > 0) t.SetAction(kCrouchDown);
        return;
    }
    // Tested after the animation step, so the launch falls on the very frame in which part 1
    // begins.
    if (PartStarted(t, 1)) {
        t.momentumFlag = 0;
        t.SetWalkVelocity(hop.speed);
        t.vy = hop.vy;
        t.gravity = hop.gravity;
        DashPuff(t, kGroundPuffHeight);
    }
}
void UpdateForwardHop(Dovrak& t) {
    UpdateHop(t, kForwardHop);
}
void UpdateBackHop(Dovrak& t) {
    UpdateHop(t, kBackHop);
}

// 223: the guard-cancel run, up to 45 counted frames with the stick forward, 15 without.
constexpr float kGuardCancelRunSpeed = 8.0f;
constexpr std::int16_t kRunReleaseFrames = 15;
constexpr std::int16_t kRunMaxFrames = 45;
constexpr float kRunBrake = 0.5f;

void UpdateGuardCancelRun(Dovrak& t) {
    if (t.FollowFloor()) return;
    // Raised on every frame of the run, so that an attack started out of it can keep its speed:
    // StopUnlessSliding leaves the motion alone while this flag is set.
    t.momentumFlag = 1;
    if (StepEndsIn(t, kStand)) return;
    // The counter is still 0 only before the first counted frame, which keeps a repeat of part 1
    // from launching again.
    if (PartStarted(t, 1) && t.actionCounter() == 0) {
        t.SetWalkVelocity(kGuardCancelRunSpeed);
        DashPuff(t, kGroundPuffHeight);
    }
    if (t.part == 1) {
        if (t.partTicks % 5 == 0) Dust(t, kEffectDust, t.facing);
        const std::int16_t count = ++t.actionCounter();
        // Without the stick forward the run ends at count 16, and with it held at count 46.
        // Letting go at count 30 ends it at once.
        if ((!HoldingForward(t) && count > kRunReleaseFrames) || count > kRunMaxFrames) {
            t.NextPart();
        }
    } else if (t.part == 2) {
        BrakeForward(t, kRunBrake);
    }
}

// 202, 203, 225, 226: launched at 1:0, slowed down to a fall at `slowAt`, turned to the
// opponent as part 2 begins.
struct AirDash {
    float speed, vy;
    // The part and frame at which the three slow values replace the launch speed.
    ActionPoint slowAt;
    float slowSpeed, slowVy, slowGravity;
};
constexpr float kAirDashGravity = 0.5f;
constexpr AirDash kAirForward = {30.0f, -4.0f, {1, 2}, 10.0f, -4.0f, kAirDashGravity};
constexpr AirDash kAirBack = {-30.0f, 2.0f, {2, 0}, -10.0f, 2.0f, kAirDashGravity};
// Slows only as part 2 begins, so it keeps the full 30 through the whole of part 1, where the
// plain forward dash drops to 10 at frame 2.
constexpr AirDash kAirGuardCancelForward = {30.0f, -4.0f, {2, 0}, 10.0f, -4.0f, kAirDashGravity};

void UpdateAirDash(Dovrak& t, const AirDash& dash) {
    // Gravity acts from part 2 on; in part 1 the dash holds its vy, even after the slow values
    // have set a gravity.
    if (t.part == 2) t.vy -= t.gravity;
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    if (StepEndsIn(t, kFall)) return;
    if (PartStarted(t, 1)) {
        t.SetWalkVelocity(dash.speed);
        t.vy = dash.vy;
        DashPuff(t, kAirPuffHeight);
    }
    if (FrameStarted(t, dash.slowAt.part, dash.slowAt.frame)) {
        t.SetWalkVelocity(dash.slowSpeed);
        t.vy = dash.slowVy;
        t.gravity = dash.slowGravity;
    }
    // Comes after the slow-down, so a dash that slows at 2:0 gets its velocity under the old
    // facing before it turns.
    if (PartStarted(t, 2)) t.FaceOpponent();
}
void UpdateAirForward(Dovrak& t) {
    UpdateAirDash(t, kAirForward);
}
void UpdateAirBack(Dovrak& t) {
    UpdateAirDash(t, kAirBack);
}
void UpdateAirGuardCancelForward(Dovrak& t) {
    UpdateAirDash(t, kAirGuardCancelForward);
}

// 214: one burst along the flight angle the stick chose; part 1 flies forward, part 2 back,
// part 3 recovers, part 4 falls.
constexpr float kFlightGravity = 0.6f;
constexpr float kFlightPivotY = 75.0f;
constexpr float kFlightSpeed = 25.0f;
constexpr float kFlightDrift = 4.0f;
constexpr float kFlightCeiling = 680.0f;
constexpr std::int16_t kFlightFallsFrom = 8;
constexpr std::int16_t kFlightSlowsAt = 7;
constexpr std::int32_t kClearWeather = 0;
constexpr std::int32_t kFlightSpiritClear = 100;
constexpr std::int32_t kFlightSpirit = 200;
constexpr std::int16_t kFlightSpiritDelay = 45;

void EnterFlight(Dovrak& t) {
    t.vx = t.vy = 0.0f;
    t.gravity = kFlightGravity;
    t.pivotX = 0.0f;
    t.pivotY = kFlightPivotY;
    t.actionParam() = kFlightSpeed;
    t.actionCounters[3] = 0;
    t.actionParam4() = 0.0f;
}

void LaunchFlight(Dovrak& t) {
    // A flight costs 100 spirit in clear weather and 200 in any other.
    t.ConsumeSpirit(t.weather == kClearWeather ? kFlightSpiritClear : kFlightSpirit,
                    kFlightSpiritDelay);
    PlayCommonSound(common_action::kSoundDash);
    const float angle = t.flightAngle();
    t.vx = CosDeg(angle) * t.actionParam();
    t.vy = SinDeg(angle) * t.actionParam();
    // Flying back, the tilt is mirrored: an angle of 30 turns the body by -30, and an angle of 150
    // gives vx of about -21.7 and a turn of 30.
    t.rotationZ = t.vx < 0.0f ? 180.0f - angle : -angle;
    if (t.vx < 0.0f) t.GotoPart(2);
}

void UpdateFlight(Dovrak& t) {
    const bool flying = t.part == 1 || t.part == 2;
    if (flying) {
        // The ceiling cuts only the climb; vx and a downward vy stay as they are.
        if (t.y > kFlightCeiling && t.vy > 0.0f) t.vy = 0.0f;
        if (t.frame >= kFlightFallsFrom) t.vy -= t.gravity;
    } else if (t.part == 3 || t.part == 4) {
        t.vy -= t.gravity;
    }
    if (t.IsLanding()) {
        PutOnFloor(t);
        t.vy = 0.0f;
        // Touching down in mid-flight goes to the flight's own landing and leaves vx alone; from
        // the recovery it is the common landing with all motion stopped.
        if (flying) {
            t.ResetDrawParams();
            t.SetAction(kFlightLanding);
        } else {
            t.SetAction(kLanding);
            t.StopMotion();
        }
        return;
    }
    // Taken before the animation step, so that only the change from part 0 to part 1 launches the
    // flight and pays its spirit.
    const std::int16_t before = t.part;
    if (t.StepAnimation() || PartStarted(t, 4)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1) && before == 0) {
        LaunchFlight(t);
        // Ends the frame here because a backward launch has just gone to part 2, which the next
        // test would otherwise send straight on to the recovery.
        return;
    }
    // Reached when the forward flight's part 1 runs out into part 2: the backward animation is
    // skipped and the recovery begins.
    if (PartStarted(t, 2)) {
        t.ResetDrawParams();
        t.GotoPart(3);
    }
    if (PartStarted(t, 3)) t.ResetDrawParams();
    // One frame before gravity sets in, the burst of 25 drops to a drift of 4 along the same
    // angle.
    if ((t.part == 1 || t.part == 2) && FrameStarted(t, t.part, kFlightSlowsAt)) {
        t.ResetDrawParams();
        t.vx = CosDeg(t.flightAngle()) * kFlightDrift;
        t.vy = SinDeg(t.flightAngle()) * kFlightDrift;
        t.FaceOpponent();
    }
}

constexpr Dovrak::Entry kDovrakDashEntries[] = {
    {200, 200, nullptr, UpdateForwardHop}, {201, 201, nullptr, UpdateBackHop},
    {202, 202, nullptr, UpdateAirForward}, {203, 203, nullptr, UpdateAirBack},
    {214, 214, EnterFlight, UpdateFlight}, {223, 223, nullptr, UpdateGuardCancelRun},
    {225, 225, nullptr, UpdateAirBack},    {226, 226, nullptr, UpdateAirGuardCancelForward},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> DashActions() {
    return kDovrakDashEntries;
}

}  // namespace dovrak
