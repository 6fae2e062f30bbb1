// Grubbar's C attacks: the streams of homing bullets 801 (410 standing, 414 and 416 in the
// air), held past frame 5 longer and faster; the slow orb 411 / 415 that homes in and hits
// three times; the ring 412 fired at the top of a hop; the dash leap 418. All but 418 cost
// 200 spirit.
#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace {
namespace grubbar_normals_c_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr std::int16_t kTappedShots = 6;
constexpr std::int16_t kTappedInterval = 5;
constexpr std::int16_t kHeldInterval = 3;
constexpr std::int16_t kHeldShots = 9;
constexpr std::int16_t kHeldAirShots = 11;
constexpr float kHomingKind = 1.0f;
constexpr float kOrbKind = 3.0f;

// The stream's clock (work counter 1), its count (2) and the shots fired (3).
std::int16_t& Firing(Grubbar& t) {
    return t.actionCounters[0];
}
std::int16_t& Count(Grubbar& t) {
    return t.actionCounters[1];
}
std::int16_t& Shots(Grubbar& t) {
    return t.actionCounters[2];
}

void EnterStream(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
    Firing(t) = 0;
    Count(t) = 0;
    Shots(t) = 0;
    t.holdFlag() = 1;
}

void EnterAirStream(Grubbar& t) {
    t.gravity = 0.0f;
    t.hitResult = 0;
    Firing(t) = 0;
    Count(t) = 0;
    Shots(t) = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// A bullet and its flash at (dx along the facing, dy up) from the boss.
void ShootOrb(Grubbar& t, float dx, float dy, float heading, float speed, float kind, bool flash) {
    const float x = t.x + dx * t.facing;
    const float y = t.y + dy;
    const float params[] = {heading, speed, kind};
    t.CreateObject(kObjectOrbShot, x, y, t.facing, kLayerFront, params, 3);
    if (!flash) return;
    const float flashParams[] = {0.0f, 0.0f, 0.0f};
    t.CreateObject(kObjectOrbShot, x, y, t.facing, kLayerFront, flashParams, 3);
}

// The heading of shot `n`: rising back over the boss (410, 414), or falling ahead (416).
float StreamHeading(const Grubbar& t, std::int16_t n) {
    const float shot = static_cast<float>(n);
    if (t.action == 416) return t.part == 0 ? 10.0f * (shot + 12.0f) : 7.0f * (-30.0f - shot);
    return t.part == 0 ? -135.0f - 10.0f * shot : -120.0f - 7.0f * shot;
}

// The charge, the start and the shots after the animation step; true when the charge sent
// the action to part 1.
bool RunStream(Grubbar& t) {
    if (FrameStarted(t, 0, 5) && t.holdFlag()) {
        ChargeFlash(t, 0.0f, 155.0f);
        t.GotoPart(1);
        return true;
    }
    if (FrameStarted(t, 0, 7) || FrameStarted(t, 1, 3)) {
        t.ConsumeSpirit(200, 60);
        Firing(t) = 1;
        if (t.action == 416) t.GainCardGauge(30);
    }
    if (Firing(t) != 1) return false;
    const bool held = t.part == 1;
    const std::int16_t interval = held ? kHeldInterval : kTappedInterval;
    const std::int16_t limit = !held ? kTappedShots : t.action == 410 ? kHeldShots : kHeldAirShots;
    if (Count(t) % interval == 0 && Shots(t) < limit) {
        t.PlayCharacterSound(kSoundOrbShot);
        t.GainCardGauge(10);
        MarkContact(t);
        ShootOrb(t, 57.0f, 200.0f, StreamHeading(t, Shots(t)), 8.0f, kHomingKind, true);
        ++Shots(t);
    }
    ++Count(t);
    return false;
}

void UpdateStream(Grubbar& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    RunStream(t);
}

// The air forms fall, landing into part 2; their falling parts run out into the fall.
bool AirShotFrame(Grubbar& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.part == 2) {
        if (t.FollowFloor()) return false;
    } else {
        t.vy -= t.gravity;
        if (AirAttackLandsInPart2(t)) {
            t.gravity = 0.0f;
            return false;
        }
    }
    if (StepEndsIn(t, kStand)) return false;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return false;
    }
    if (FrameStarted(t, 0, 15) || AtFrame(t, 13)) t.gravity = 0.5f;
    return true;
}

void UpdateAirStream(Grubbar& t) {
    if (AirShotFrame(t)) RunStream(t);
}

void EnterOrb(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
    Firing(t) = 0;
    Count(t) = 0;
    t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}

void EnterAirOrb(Grubbar& t) {
    Shots(t) = 0;
    Count(t) = 0;
    t.gravity = 0.0f;
    Firing(t) = 0;
    t.hitResult = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

void LaunchOrb(Grubbar& t) {
    if (FrameStarted(t, 0, 6)) {
        t.GainCardGauge(50);
        t.PlayCharacterSound(kSoundOrb);
        MarkContact(t);
        t.ConsumeSpirit(200, 60);
        ShootOrb(t, 120.0f, 150.0f, 0.0f, 15.0f, kOrbKind, true);
    }
    if (FrameStarted(t, 1, 4)) ShootOrb(t, 120.0f, 150.0f, 0.0f, 15.0f, kOrbKind, false);
}

void UpdateOrb(Grubbar& t) {
    ReleaseClearsHold(t, kButtonC);
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    LaunchOrb(t);
}

void UpdateAirOrb(Grubbar& t) {
    if (AirShotFrame(t)) LaunchOrb(t);
}

// 412: a hop, a ring of six bullets at its top, the fall into part 5.
void EnterRing(Grubbar& t) {
    t.hitResult = 0;
    t.StopMotion();
    Firing(t) = 0;
    Count(t) = 0;
    Shots(t) = 0;
    t.holdFlag() = 1;
}

void UpdateRing(Grubbar& t) {
    constexpr std::int16_t kLandingPart = 5;
    if (t.part == 0 || t.part == kLandingPart) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kLandingPart)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vy = 10.0f;
        t.gravity = 0.3f;
    }
    if (PartStarted(t, 2)) {
        for (int i = 0; i < 6; ++i) {
            const float heading = 60.0f * static_cast<float>(i);
            ShootOrb(t, CosDeg(heading) * 100.0f, 100.0f + SinDeg(heading) * 100.0f, heading, 6.0f,
                     kHomingKind, true);
        }
        t.vy *= 0.25f;
        t.ConsumeSpirit(200, 60);
        t.GainCardGauge(30);
        t.PlayCharacterSound(kSoundOrb);
        t.gravity = 0.0f;
        MarkContact(t);
    }
    if (PartStarted(t, 3)) t.gravity = 0.3f;
}

// 418: the dash leap with its hit riding along.
void EnterDashLeap(Grubbar& t) {
    t.vx = 15.0f;
    Arm(t, 1);
}

void UpdateDashLeap(Grubbar& t) {
    const bool grounded = (t.part == 0 && t.frame < 3) || t.part == 2;
    if (grounded) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        BrakeForward(t, 0.5f);
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(2);
            return;
        }
    }
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 3)) {
        t.vx = 15.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
        t.PlayCharacterSound(kSoundThud);
    }
    if (FrameStarted(t, 0, 4)) RideHit(t, 7.0f);
}

constexpr Grubbar::Entry kGrubbarNormalsC[] = {
    {410, 410, EnterStream, UpdateStream},     {411, 411, EnterOrb, UpdateOrb},
    {412, 412, EnterRing, UpdateRing},         {414, 414, EnterAirStream, UpdateAirStream},
    {415, 415, EnterAirOrb, UpdateAirOrb},     {416, 416, EnterAirStream, UpdateAirStream},
    {418, 418, EnterDashLeap, UpdateDashLeap},
};

}  // namespace grubbar_normals_c_local
using namespace grubbar_normals_c_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> OrbShotActions() {
    return kGrubbarNormalsC;
}

}  // namespace grubbar
