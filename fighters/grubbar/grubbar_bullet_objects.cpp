// The bullets of Grubbar's B and C attacks. 800: the fan bullets (kinds 0-3) that speed up
// along their heading, the wave bullets of 402 (12-15) that slow down, their glows (8-11),
// debris (4-7) and the volley's flash (16-19). 801: the homing bullets (1, 5) that climb
// back toward the opponent, the slow orb of 411 (3) that homes in and hits three times, its
// sparks (4) and the muzzle flash (0). Every bullet vanishes the moment the boss is hit.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_bullet_objects_local {

using namespace grubbar;
using object_kit::DrawF;

constexpr std::int16_t kTrailAction = 990;

// 800's kinds by their first part.
constexpr int kFanLast = 3;
// The groups lie four apart, so a bullet finds its glow and debris by a fixed offset: fan kind 1
// uses glow 9 and debris 5, and wave kind 13 uses the same two.
constexpr int kDebrisFirst = 4;
constexpr int kDebrisLast = 7;
constexpr int kGlowFirst = 8;
constexpr int kGlowLast = 11;
constexpr int kWaveFirst = 12;
constexpr int kWaveLast = 15;

void SpawnDebris(GrubbarObject& o, int count, float kind) {
    for (int i = 0; i < count; ++i) {
        // Heading and speed are drawn in separate statements because C++ leaves the order of
        // evaluating call arguments open. A speed draw of 30 gives 3 + 5 = 8.
        const float heading = DrawF(360);
        const float speed = DrawF(50) * 0.1f + 5.0f;
        object_kit::SpawnChild(o, kObjectBullet, o.x, o.y, o.facing, kLayerFront, heading, speed,
                               kind);
    }
}

void EnterBullet(GrubbarObject& o) {
    // The three parameters must exist before the heading is read below, as a spawner may have
    // passed fewer.
    object_kit::EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
    const int kind = Kind(o);
    if (kind <= kFanLast) {
        // A fan bullet starts at a tenth of its size and grows in flight; a wave bullet gets no
        // such small start.
        object_kit::SetScale(o, 0.1f);
        object_kit::SpawnChild(o, kObjectBullet, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f,
                               static_cast<float>(kind + kGlowFirst));
    } else if (kind <= kDebrisLast) {
        EnterDebris(o);
    } else if (kind >= kWaveFirst && kind <= kWaveLast) {
        object_kit::SpawnChild(o, kObjectBullet, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f,
                               static_cast<float>(kind - 4));
    }
}

// True when the bullet ended.
bool StepFanBullet(GrubbarObject& o, int kind) {
    if (EndedByOwnerHit(o, 0, 4)) return true;
    // A contact or the 120th tick bursts the bullet into four pieces of debris. The true result
    // keeps the caller from moving an object that has ended.
    if (o.hitResult != 0 || o.partTicks > 119) {
        SpawnDebris(o, 4, static_cast<float>(kind + kDebrisFirst));
        object_kit::Die(o);
        return true;
    }
    // Growth is quick up to full size, about 45 ticks from 0.1 at 0.02 each, then half as fast for
    // the rest of the flight.
    object_kit::ScaleUp(o, o.scaleX < 1.0f ? 0.02f : 0.01f);
    // The speed has to change before the velocity is worked out from it, or the gain would show a
    // tick late.
    o.params[1] += 0.2f;
    PolarVelocity(o);
    o.rotationZ = o.Param(0);
    return false;
}

bool StepWaveBullet(GrubbarObject& o, int kind) {
    if (EndedByOwnerHit(o, 0, 4)) return true;
    if (o.hitResult != 0 || o.partTicks > 59) {
        SpawnDebris(o, 3, static_cast<float>(kind - 8));
        object_kit::Die(o);
        return true;
    }
    // Losing 8 percent a tick leaves about 43 percent of the speed after ten ticks, so the bullet
    // nearly hangs before its limit of 60.
    o.params[1] *= 0.92f;
    PolarVelocity(o);
    o.rotationZ = o.Param(0);
    return false;
}

void UpdateBullet(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    const int kind = Kind(o);
    if (kind <= kFanLast) {
        if (StepFanBullet(o, kind)) return;
    } else if (kind <= kDebrisLast) {
        if (StepDebris(o, 14)) return;
    } else if (kind <= kGlowLast) {
        if (RideOnParent(o)) return;
        // The glow pulses between 0.5 and 1.5 over 60 ticks: tick 15 gives the sine of 90 degrees
        // and the largest size, tick 45 the smallest.
        object_kit::SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 6.0f) * 0.5f + 1.0f);
    } else if (kind <= kWaveLast) {
        if (StepWaveBullet(o, kind)) return;
    } else {
        object_kit::ScaleBy(o, 0.98f);
        // The flash shrinks from its first tick but begins to fade only at tick 15.
        if (o.partTicks > 14 && object_kit::FadeOut(o, 10)) return;
    }
    BoundMoveAndStep(o);
}

// 801's kinds.
constexpr int kFlash = 0;
constexpr int kHoming = 1;
constexpr int kFalling = 2;
constexpr int kOrb = 3;
constexpr int kSpark = 4;
constexpr int kDropping = 5;

constexpr std::int16_t kOrbStateSlowing = 0;
constexpr std::int16_t kOrbStateHoming = 1;
constexpr std::int16_t kOrbStateFading = 2;

void EnterOrbShot(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    switch (Kind(o)) {
        case kHoming:
        case kDropping:
            // For the homing kind this is only the starting velocity, which StepHoming then bends;
            // the dropping kind works its velocity out again on each update.
            PolarVelocity(o);
            o.hitsLeft = 1;
            break;
        case kFalling:
            o.vy = o.y;
            o.vx = 0.0f;
            break;
        case kOrb:
            o.hitsLeft = 3;
            break;
        case kSpark:
            o.vy = 2.0f;
            break;
        default:
            break;
    }
}

// The trail, the pulse and the grazes of the homing bullets; true when the bullet ended
// (its owner hit, its fifth graze, any other contact).
bool StepHomingBody(GrubbarObject& o) {
    if (EndedByOwnerHit(o, 0, 4)) return true;
    // Tied to tick 0 so that the ribbon is attached once and not again on every update.
    if (o.partTicks == 0) o.AttachRibbonTrail(kTrailAction, 20.0f, 10, 1, 2);
    object_kit::SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 6.0f) * 0.1f + 0.8f);
    if (o.CheckGrazed(5) || o.hitResult != 0) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

void StepHoming(GrubbarObject& o) {
    o.vx += 0.3f;
    // The bullet steers for a height 100 above the target's y. With the target at 0, a bullet at
    // 50 climbs and one at 150 sinks; without a target it sinks.
    const bool below = o.target && o.y <= o.target->y + 100.0f;
    // Vertical speed changes by 0.3 a tick within 8 either way, so a turn from full fall to full
    // climb takes about 54 ticks and the bullet overshoots the height.
    o.vy = below ? std::min(8.0f, o.vy + 0.3f) : std::max(-8.0f, o.vy - 0.3f);
}

// Sends a flying orb into its fade when the boss begins 411 or 415 anew. An orb updated while the
// boss is still on that first frame fades too, even a fresh one.
bool OwnerRestartsOrb(const GrubbarObject& o) {
    const Grubbar& owner = o.Owner();
    return (owner.action == 411 || owner.action == 415) && owner.part == 0 && owner.frame == 0;
}

// True when the orb ended.
bool StepOrb(GrubbarObject& o) {
    if (EndedByOwnerHit(o, 0, 5)) return true;
    // A reference, so the assignments below are kept in the object and decide the next tick's
    // branch.
    std::int16_t& state = o.counters[0];
    if (state == kOrbStateSlowing) {
        // An orb launched at speed 10 brakes to a stop in 20 ticks, and only then starts to home.
        o.params[1] = std::max(0.0f, o.params[1] - 0.5f);
        if (o.params[1] <= 0.0f) state = kOrbStateHoming;
    } else if (state == kOrbStateHoming) {
        o.TurnTowardTarget(0.0f, 10.0f, 100.0f);
        // The homing speed builds up from 0 to its cap of 3 in 60 ticks.
        o.params[1] = std::min(3.0f, o.params[1] + 0.05f);
    }
    // Tested apart from the chain above and left early, so a fading orb neither re-arms, grazes
    // nor drops sparks.
    if (state == kOrbStateFading) {
        o.hitsLeft = 0;
        o.vx = 0.0f;
        o.vy = 0.0f;
        object_kit::ScaleBy(o, 0.9f);
        return object_kit::FadeOut(o, 15);
    }
    object_kit::SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 10.0f) * 0.1f + 0.9f);
    // The new state takes effect on the next tick; for the rest of this one the orb still moves
    // and can be grazed.
    if (o.hitsLeft <= 0 || o.partTicks > 149 || OwnerRestartsOrb(o)) state = kOrbStateFading;
    o.CheckGrazed(0);
    // ReArm gets counters[1] for its own use, apart from the state in counters[0].
    if (o.hitsLeft > 0) object_kit::ReArm(o, 3, o.counters[1]);
    if (o.partTicks % 5 == 0) {
        // Moves the spark by up to 35 to either side of the orb's centre: a draw of 10 gives -25.
        const float y = o.y + DrawF(70) - 35.0f;
        const float x = o.x + DrawF(70) - 35.0f;
        object_kit::SpawnChild(o, kObjectOrbShot, x, y, o.facing, kLayerBack, 0.0f, 0.0f,
                               static_cast<float>(kSpark));
    }
    PolarVelocity(o);
    return false;
}

void UpdateOrbShot(GrubbarObject& o) {
    switch (Kind(o)) {
        case kFlash:
            object_kit::ScaleUp(o, -0.03f);
            if (object_kit::FadeOut(o, 15)) return;
            break;
        case kHoming:
            if (StepHomingBody(o)) return;
            StepHoming(o);
            break;
        case kFalling:
            if (object_kit::FadeOut(o, 13)) return;
            PolarVelocity(o);
            // The drop is kept in values[0] and taken off after PolarVelocity, which sets the
            // velocity anew each tick and would wipe a fall stored in vy.
            o.vy -= o.values[0];
            o.values[0] += 0.2f;
            break;
        case kOrb:
            if (StepOrb(o)) return;
            break;
        case kSpark:
            if (object_kit::FadeOut(o, 10)) return;
            object_kit::ScaleBy(o, 0.97f);
            // The spark speeds upward from its starting 2, reaching 7 after ten updates.
            o.vy += 0.5f;
            break;
        case kDropping:
            if (StepHomingBody(o)) return;
            // The launch speed fades by 2 percent a tick while the drop grows by 0.1, so the path
            // bends downward more and more.
            o.params[1] *= 0.98f;
            PolarVelocity(o);
            o.vy -= o.values[0];
            o.values[0] += 0.1f;
            break;
        default:
            break;
    }
    // Reached only by objects that are still alive, since the branches above return once theirs
    // has ended.
    BoundMoveAndStep(o);
}

constexpr GrubbarObject::Entry kGrubbarBulletObjects[] = {
    {kObjectBullet, kObjectBullet, EnterBullet, UpdateBullet},
    {kObjectOrbShot, kObjectOrbShot, EnterOrbShot, UpdateOrbShot},
};

}  // namespace grubbar_bullet_objects_local
using namespace grubbar_bullet_objects_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> BulletObjects() {
    // The span points at a constant array that lasts for the whole program, so it stays valid for
    // whoever keeps it.
    return kGrubbarBulletObjects;
}

}  // namespace grubbar
