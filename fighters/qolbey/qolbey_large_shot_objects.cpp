// The large shot 801 of the C attacks: the shot (part 0, or part 1 charged) that speeds up
// and homes slowly, its puffs (2), and what it bursts into: a blast field that hits three
// (part 3) or five times (part 4), sparks (5) and a flash (6 or 7).
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace large_shot_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int16_t kLargeShot = 801;
constexpr int kShot = 0;
constexpr int kChargedShot = 1;
constexpr int kPuff = 2;
constexpr int kField = 3;
constexpr int kChargedField = 4;
constexpr int kSpark = 5;
constexpr std::int16_t kTrail = 989;
constexpr std::int32_t kLifeTicks = 180;
constexpr int kSoundBurst = 3;

// What a shot (plain, charged) bursts into.
struct Burst {
    // A part number, kept as a float because it travels among the float parameters of Spawn.
    float field;
    std::uint32_t sparkSpeeds;
    float flash;
    std::int32_t puffEvery;
};
// Row 0 is the plain shot, row 1 the charged one, which puffs every 4 ticks instead of 7.
constexpr Burst kBursts[2] = {{3.0f, 10, 6.0f, 7}, {4.0f, 15, 7.0f, 4}};

void EnterLargeShot(Object& o) {
    EnsureParams(o, 3);
    // One hit is the default for every part; the fields override it below, once GotoStartPart has
    // set the part.
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kShot || o.part == kChargedShot) o.AttachRibbonTrail(kTrail, 20.0f, 6, 2, 2);
    if (o.part == kPuff) {
        // params[0] is the heading FlyShot passed, so the puffs line up with the flight, with
        // about 40 degrees of scatter either way.
        o.rotationZ = o.params[0] + static_cast<float>(RandomInt(80)) - 40.0f;
    }
    if (o.part == kField) o.hitsLeft = 3;
    if (o.part == kChargedField) o.hitsLeft = 5;
    if (o.part == kSpark) {
        SetScale(o, 2.0f + static_cast<float>(RandomInt(200)) * 0.01f);
        o.rotationZ = static_cast<float>(RandomInt(360));
        // A spark draws its own direction and speed here, whatever its spawner passed.
        o.params[1] = 10.0f + static_cast<float>(RandomInt(15)) * 0.1f;
        o.params[0] = static_cast<float>(RandomInt(360));
    }
}

void BurstOpen(Object& o, const Burst& burst) {
    o.PlayCharacterSound(kSoundBurst);
    // The spawns below still read position, facing and layer from o, so they rely on Die leaving
    // the object readable.
    Die(o);
    Spawn(o, kLargeShot, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, burst.field);
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 12; ++i) {
        angle = static_cast<float>(RandomInt(360));
        speed = static_cast<float>(RandomInt(burst.sparkSpeeds) + 5);
        Spawn(o, kLargeShot, o.x, o.y, o.facing, o.layer, angle, speed, 5.0f);
    }
    Spawn(o, kLargeShot, o.x, o.y, o.facing, o.layer, angle, speed, burst.flash);
}

void FlyShot(Object& o) {
    const Burst& burst = kBursts[o.part == kChargedShot ? 1 : 0];
    // Has to precede the burst test further down, which takes any hit result but kHitNone: an
    // overpowered shot vanishes without a blast.
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (DiesWithOwnerHit(o, 3, 5)) return;
    // The speed has no cap here: 60 frames add 30. It is raised before SetVelocityPolar so that it
    // counts in this frame.
    o.params[1] += 0.5f;
    o.TurnTowardTarget(0.0f, 0.25f, 100.0f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.rotationZ += 10.0f;
    // One pulse takes 36 ticks: scale 1.5 at tick 9, 1.0 at 18 and 0.5 at 27.
    SetScale(o, 1.0f + 0.5f * SinDeg(10.0f * static_cast<float>(o.partTicks)));
    if (o.partTicks % burst.puffEvery == 0) {
        Spawn(o, kLargeShot, o.x, o.y, o.facing, o.layer, o.params[0], 0.0f, 2.0f);
    }
    if (DiesOffStage(o)) return;
    o.CheckGrazed(0);
    // A burst returns before Move, so the blast opens where the shot stands.
    if (o.partTicks > kLifeTicks || o.hitResult != kHitNone || OnTheFloor(o)) {
        BurstOpen(o, burst);
        return;
    }
    Move(o);
    StepOrDie(o);
}

// The blast field re-arms `after` frames after each contact until its hits are used.
void HoldField(Object& o, std::int16_t after) {
    // Frame 0 is the striking stage; once the hits are used the field leaves it, and in later
    // frames it shrinks and fades.
    if (o.frame == 0) {
        o.CheckGrazed(0);
        if (o.hitResult != kHitNone) {
            if (o.hitResult == kHitDestroyedInClash) o.hitsLeft = 0;
            // Counts the frames since contact: with `after` at 5, the sixth clears the result and
            // the field can strike again.
            if (++o.counters[2] > after) {
                o.counters[2] = 0;
                o.hitResult = kHitNone;
            }
        }
        SetScale(o, 1.0f + 0.1f * static_cast<float>(o.partTicks % 2));
        if (o.hitsLeft <= 0) {
            if (o.part == kField) {
                o.NextFrame();
                return;
            }
            o.SetFrame(1);
        }
    } else {
        ScaleBy(o, 0.85f);
        if (Alpha(o) < 10) {
            Die(o);
            return;
        }
        SetAlpha(o, Alpha(o) - 10);
        if (((o.color >> 8) & 0xFFu) >= 20) LowerChannels(o, 20, true, true, false);
    }
    StepOrDie(o);
}

void UpdateLargeShot(Object& o) {
    switch (o.part) {
        case kShot:
        case kChargedShot:
            FlyShot(o);
            return;
        case kPuff:
            ScaleUp(o, 0.1f);
            // An alpha of exactly 20 ends the puff too. From 255, twelve steps leave 15 and the
            // next call ends it.
            if (Alpha(o) <= 20) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 20);
            LowerChannels(o, 20, true, false, true);
            break;
        case kField:
            HoldField(o, 5);
            return;
        case kChargedField:
            HoldField(o, 10);
            return;
        case kSpark:
            MovePolar(o, o.params[0], o.params[1]);
            // A speed of 10 takes 24 frames to come down to 0.5, and the spark then drifts on at
            // that speed until its alpha runs out.
            o.params[1] = std::max(0.5f, o.params[1] - 0.4f);
            ScaleBy(o, 0.97f);
            if (Alpha(o) < 5) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 5);
            LowerChannels(o, 5, true, true, false);
            break;
        default:  // the flashes
            ScaleUp(o, 0.3f);
            if (Alpha(o) < 20) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 20);
            break;
    }
    // Shots and fields have returned by now, because FlyShot and HoldField call StepOrDie
    // themselves and a second call would step them twice.
    StepOrDie(o);
}

constexpr Object::Entry kLargeShotObjectsEntries[] = {
    {kLargeShot, kLargeShot, EnterLargeShot, UpdateLargeShot},
};

}  // namespace large_shot_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> LargeShotObjects() {
    return large_shot_objects_local::kLargeShotObjectsEntries;
}

}  // namespace qolbey
