// Nebbit's C attacks: the bullets 801 (the slowing shot of 410 and 414, the zigzag shots of
// 411 and 415, the bouncing shots of 416 and 417), each charged by holding C, the skipping
// shot 802 of the low hop 412, and the dash kick 418.
#include <algorithm>
#include <span>

#include "battle/floor_table.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_normals_c_local {

using namespace nebbit;
using fighter_kit::BrakeForward;

// One bullet of a volley. RunShot hands the three values to the spawned object in this order, as
// its parameters 0, 1 and 2.
struct BulletParams {
    float angle;
    float speed;
    float part;
};
constexpr BulletParams kSlowing[] = {{0.0f, 15.0f, 0.0f}};
// Charging adds no bullet here; it raises the speed by half, from 15 to 22.5.
constexpr BulletParams kSlowingCharged[] = {{0.0f, 22.5f, 0.0f}};
// Two pairs mirrored about the horizontal, with no bullet straight ahead; the charged set fills
// that gap with one at 0 degrees.
constexpr BulletParams kZigzag[] = {
    {10.0f, 35.0f, 3.0f}, {-10.0f, 35.0f, 3.0f}, {20.0f, 35.0f, 3.0f}, {-20.0f, 35.0f, 3.0f}};
constexpr BulletParams kZigzagCharged[] = {{15.0f, 35.0f, 3.0f},
                                           {0.0f, 35.0f, 3.0f},
                                           {-15.0f, 35.0f, 3.0f},
                                           {35.0f, 35.0f, 3.0f},
                                           {-35.0f, 35.0f, 3.0f}};
constexpr BulletParams kBounce30[] = {{30.0f, 15.0f, 5.0f}};
// Charging keeps the first bullet and adds one 20 degrees steeper at the same speed; the set for
// 417 does the same from 50 to 70.
constexpr BulletParams kBounce30And50[] = {{30.0f, 15.0f, 5.0f}, {50.0f, 15.0f, 5.0f}};
constexpr BulletParams kBounce50[] = {{50.0f, 15.0f, 5.0f}};
constexpr BulletParams kBounce50And70[] = {{50.0f, 15.0f, 5.0f}, {70.0f, 15.0f, 5.0f}};

// A C shot: the charge check's frame and point, the shot's frames uncharged (0:s) and
// charged (1:c), where the bullets start, and for the air shots when they start to fall.
struct ShotRow {
    std::int16_t chargeFrame;
    float chargeAhead;
    float chargeUp;
    std::int16_t shotFrame;
    std::int16_t chargedFrame;
    float ahead;
    float up;
    std::span<const BulletParams> uncharged;
    std::span<const BulletParams> charged;
    // The ground rows leave both at -1, which matches no frame of the animation, so RunShot never
    // turns gravity on for them.
    std::int16_t fallFrame = -1;
    std::int16_t chargedFallFrame = -1;
};
constexpr ShotRow kSlowingShot = {5, 0.0f, 160.0f, 6, 2, 130.0f, 140.0f, kSlowing, kSlowingCharged};
constexpr ShotRow kZigzagShot = {5, 0.0f, 160.0f, 6, 2, 70.0f, 140.0f, kZigzag, kZigzagCharged};
// The last two numbers are the fall frames: the fighter hangs for three frames after firing, from
// 0:6 to 0:9 uncharged and from 1:2 to 1:5 charged.
constexpr ShotRow kAirSlowingShot = {5,      0.0f,     155.0f,          6, 2, 130.0f,
                                     145.0f, kSlowing, kSlowingCharged, 9, 5};
constexpr ShotRow kAirZigzagShot = {5,      0.0f,    155.0f,         6, 2, 70.0f,
                                    140.0f, kZigzag, kZigzagCharged, 9, 5};
constexpr ShotRow kBounceShot = {3,      -47.0f,    132.0f,         4, 2, 62.0f,
                                 114.0f, kBounce30, kBounce30And50, 7, 6};
constexpr ShotRow kSteepBounceShot = {3,      -47.0f,    132.0f,         4, 2, 46.0f,
                                      106.0f, kBounce50, kBounce50And70, 7, 6};

// 417 is served by the default, and so would be every other action id. Callers must therefore ask
// only while the action is still one of these shots.
const ShotRow& ShotOf(std::int16_t action) {
    switch (action) {
        case 410:
            return kSlowingShot;
        case 411:
            return kZigzagShot;
        case 414:
            return kAirSlowingShot;
        case 415:
            return kAirZigzagShot;
        case 416:
            return kBounceShot;
        default:
            return kSteepBounceShot;
    }
}

// Clears the action counter and the second and fourth counters.
void EnterShotFrame(Nebbit& t) {
    t.hitResult = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    t.actionCounter() = 0;
}
void EnterGroundShot(Nebbit& t) {
    EnterShotFrame(t);
    t.actionFlag() = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
// 411 leaves its fifth counter as it was.
void EnterZigzagShot(Nebbit& t) {
    EnterShotFrame(t);
    t.StopMotion();
    t.holdFlag() = 1;
}
void EnterAirShot(Nebbit& t) {
    EnterShotFrame(t);
    t.actionFlag() = 0;
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    // With gravity at 0 the fighter drifts on at a fifth of its speed, so 10 becomes 2, until
    // RunShot restores gravity on the fall frame.
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
// Like 411, this leaves actionFlag as the action before set it, which is the one difference from
// EnterAirShot.
void EnterAirZigzagShot(Nebbit& t) {
    EnterShotFrame(t);
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterBounceShot(Nebbit& t) {
    EnterShotFrame(t);
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    // Keeps less drift than the other air shots: a speed of 10 becomes 1.5, not 2.
    t.vx *= 0.15f;
    t.vy *= 0.15f;
}

void RunShot(Nebbit& t, const ShotRow& shot) {
    // The charge check comes first, and a switch ends the tick, so no bullet leaves on the tick
    // that changes to the charged part.
    if (ChargeSwitches(t, shot.chargeFrame, shot.chargeAhead, shot.chargeUp)) return;
    const bool uncharged = FrameStarted(t, 0, shot.shotFrame);
    const bool charged = FrameStarted(t, 1, shot.chargedFrame);
    if (uncharged || charged) {
        // Paid once for the volley, not for each bullet, and the same whether charged or not.
        PayRelease(t, 200, 60, 50);
        t.PlayCharacterSound(kSoundShotC);
        for (const BulletParams& p : charged ? shot.charged : shot.uncharged) {
            fighter_kit::SpawnAt(t, kObjectBullet, shot.ahead, shot.up, {p.angle, p.speed, p.part});
        }
    }
    // Stands outside the shot's block because the fall begins on a later frame than the shot.
    if (FrameStarted(t, 0, shot.fallFrame) || FrameStarted(t, 1, shot.chargedFallFrame)) {
        t.gravity = 0.5f;
    }
}

void UpdateGroundShot(Nebbit& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kNebbitButtonC);
    // Must return before ShotOf reads the action: once the shot has ended the action is another
    // one, and ShotOf would answer with the steep bounce row.
    if (StepEnds(t, kStand, kStand)) return;
    RunShot(t, ShotOf(t.action));
}

void UpdateAirShot(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 2;
    // Part 2 is the landed part and follows the floor. The other parts are in the air, where
    // FallAndLand is given part 2 as the place to land.
    if (t.part == kLandingPart) {
        if (t.FollowFloor()) return;
    } else if (fighter_kit::FallAndLand(t, kLandingPart)) {
        return;
    }
    ReleaseClearsHold(t, kNebbitButtonC);
    if (StepEnds(t, kStand, kFall)) return;
    RunShot(t, ShotOf(t.action));
}

// 412: a low hop from frame 0:2 that skips a shot 802 along the floor at 0:9 with six
// splashes where the fighter stands.
void EnterSkipShot(Nebbit& t) {
    EnterShotFrame(t);
    t.actionFlag() = 0;
    t.StopMotion();
}
void UpdateSkipShot(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 2;
    // The fighter is off the floor from 0:2 through part 1. Before that, and in part 2 after
    // landing, it follows the floor instead.
    const bool hopping = (t.part == 0 && t.frame >= 2) || t.part == 1;
    if (hopping) {
        t.vy -= t.gravity;
        // Forward speed falls by 0.1 a tick and stops at 1, so the hop's 6 takes about 50 ticks to
        // get there. A speed of 1 or less, or a backward one, is left alone.
        if (t.vx > 1.0f) t.vx = std::max(1.0f, t.vx - 0.1f);
        if (fighter_kit::LandIn(t, kLandingPart)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) {
        t.vx = 6.0f;
        t.vy = 6.0f;
        t.gravity = 0.2f;
    }
    if (!FrameStarted(t, 0, 9)) return;
    PayRelease(t, 200, 60, 50);
    t.PlayCharacterSound(kSoundSkip);
    fighter_kit::SpawnAt(t, kObjectSkipShot, 75.0f, 168.0f, {-20.0f, 13.0f, 0.0f});
    for (int k = 0; k < 6; ++k) {
        // The six splashes start from 30, 90, 150, 210, 270 and 330 degrees, each with its own
        // random addition, so they surround the fighter without looking regular.
        const float angle =
            30.0f + 60.0f * static_cast<float>(k) + static_cast<float>(RandomInt(30));
        // Same object id as the shot above, told apart by the last parameter, 2 instead of 0. The
        // height is the floor's, since the fighter is in mid-hop at this frame.
        fighter_kit::Spawn(t, kObjectSkipShot, t.x, FloorHeightAt(t.x), LayerUpTo180(angle),
                           {angle, 15.0f, 2.0f});
    }
}

// 418: a hop out of the forward dash, landing into its part 2 and braking there.
void EnterDashKick(Nebbit& t) {
    Arm(t);
    t.vx = 10.5f;
}
void UpdateDashKick(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 2;
    if (t.part == kLandingPart) {
        if (t.FollowFloor()) return;
        // Brakes only in the landed part and only while on the ground, so the speed of the hop is
        // kept in the air.
        if (t.IsOnGround()) BrakeForward(t, 0.5f);
    } else if (fighter_kit::FallAndLand(t, kLandingPart)) {
        return;
    }
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) {
        // Overrides the 10.5 set on entry, so the ground dash gives way to a slower, rising hop.
        t.vx = 7.5f;
        t.vy = 5.0f;
        t.gravity = 0.3f;
    }
    if (FrameStarted(t, 0, 8)) HandSparks(t, 0.0f, 0.0f, 8.0f);
    if (FrameStarted(t, 0, 9)) PlayCommonSound(kSoundStrike);
}

// 416 and 417 share a row and are told apart only by ShotOf, as are 410 from 411 and 414 from 415
// in the shared updates.
constexpr Nebbit::Entry kNebbitNormalsC[] = {
    {410, 410, EnterGroundShot, UpdateGroundShot}, {411, 411, EnterZigzagShot, UpdateGroundShot},
    {412, 412, EnterSkipShot, UpdateSkipShot},     {414, 414, EnterAirShot, UpdateAirShot},
    {415, 415, EnterAirZigzagShot, UpdateAirShot}, {416, 417, EnterBounceShot, UpdateAirShot},
    {418, 418, EnterDashKick, UpdateDashKick},
};

}  // namespace nebbit_normals_c_local
using namespace nebbit_normals_c_local;
}  // namespace

namespace nebbit {

// As with the other groups, the span refers to static data and may be kept.
std::span<const Nebbit::Entry> NormalShotCActions() {
    return kNebbitNormalsC;
}

}  // namespace nebbit
