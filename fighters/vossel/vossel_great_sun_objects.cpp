// The great sun 862 of spells 612/662: a light rises at the middle of the stage and a great
// sun climbs out of the ground behind it, slowing to a halt high up, with a flash and debris.
// There it draws the opponent in harder the farther it is, burns whoever it meets and, every
// 60 ticks, fires a ring of thirty shots that speed up until they hit, reach the floor or run
// out; after 451 ticks it fades.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_great_sun_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// Runs a chain of objects under one id, with the part number choosing the behaviour. The light
// spawns the core, the flash and the debris; the core sheds sparks and rings and fires the shots;
// a shot becomes a burst by going to its next part. EnterGreatSun prepares the params and values
// of a part, and UpdateGreatSun runs its routine, then steps the animation unless that routine
// ended the object. Where a piece moves by PolarVelocity, params[1] is the speed that its routine
// changes from tick to tick.
constexpr std::int16_t kCore = 0;
constexpr std::int16_t kSparks = 2;
constexpr std::int16_t kRings = 3;
constexpr std::int16_t kLight = 5;
constexpr std::int16_t kFlash = 6;
constexpr std::int16_t kDebris = 7;
constexpr std::int16_t kShot = 8;
constexpr std::int16_t kBurst = 9;
constexpr int kState = 0;  // counters: 0 rising, 1 burning, 2 ending
// The core's rings fired, also its re-hit count (a pending contact holds the rings off).
constexpr int kRingsFired = 1;
// One slot with a meaning for each part: the spin of the core and the debris, the growth per tick
// of the light and the flash.
constexpr int kGrowth = 0;      // values
constexpr int kDebrisFall = 1;  // values: the debris' fall
constexpr std::int8_t kCoreHits = 99;
constexpr std::int16_t kGlowPart = 1;  // 855's glow, which the core wears
constexpr std::uint32_t kGreenRed = 0x00FFFF00u;
constexpr std::uint32_t kGreenBlue = 0x0000FFFFu;

void EnterGreatSun(Object& o) {
    object_kit::GotoStartPart(o);
    // The routines below read and write params[1] directly, so it has to exist whatever the
    // spawner passed.
    object_kit::EnsureParams(o, 3);
    switch (o.part) {
        case kCore:
            o.values[kGrowth] = 3.0f;  // the spin
            o.hitsLeft = kCoreHits;
            object_kit::SpawnChild(o, kObjectGreatFireball, o.x, o.y, o.facing, kLayerFront, 0.0f,
                                   1.0f, kGlowPart);
            PutGroundMask(o);
            break;
        case kSparks:
            PutGroundMask(o);
            object_kit::SetScale(o, 0.5f * o.params[1]);
            break;
        case kRings:
            o.rotationZ = DrawF(360);
            object_kit::SetScale(o, o.params[1]);
            break;
        case kLight:
            object_kit::SetAlpha(o, 0);
            object_kit::SetTint(o, static_cast<std::uint8_t>(o.color >> 16 & 0xFF), 0, 0);
            o.values[kGrowth] = 0.2f;
            break;
        case kFlash:
            o.values[kGrowth] = 0.6f;
            break;
        case kDebris:
            o.values[kGrowth] = DrawF(15) - 7.0f;
            object_kit::SetScale(o, 0.8f + 0.1f * DrawF(5));
            break;
        case kShot:
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

void Debris(Object& o, float angle) {
    const std::int8_t layer = SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
    object_kit::Spawn(o, kObjectGreatSun, o.x, o.y, o.facing, layer, angle, 25.0f, kDebris);
}

// Runs by partTicks: until 20 it grows ever more slowly and gains 10 alpha a tick, reaching 200.
// At 20 it releases the sun, from 21 to 60 it throws one piece of debris a tick, and from 80 on it
// swells by 1 percent a tick and fades.
bool RunLight(Object& o) {
    if (o.partTicks < 20) {
        object_kit::ScaleUp(o, o.values[kGrowth]);
        o.values[kGrowth] = std::max(0.01f, o.values[kGrowth] * 0.9f);
        const auto level = static_cast<std::uint8_t>(std::min(255, object_kit::Alpha(o) + 10));
        object_kit::SetAlpha(o, level);
        object_kit::SetTint(o, static_cast<std::uint8_t>(o.color >> 16 & 0xFF), level, level);
    }
    // Tested for equality so that the core, the flash and the first ten pieces of debris come
    // once. The core starts 300 below the light, with a speed of 45 at angle -90, which is upward.
    if (o.partTicks == 20) {
        object_kit::Spawn(o, kObjectGreatSun, o.x, o.y - 300.0f, o.facing, kLayerFront, -90.0f,
                          45.0f, kCore);
        object_kit::Spawn(o, kObjectGreatSun, o.x, o.y, o.facing, kLayerBack, -90.0f, 45.0f,
                          kFlash);
        for (int i = 0; i < 10; ++i) Debris(o, 36.0f * static_cast<float>(i));
    } else if (o.partTicks > 20 && o.partTicks <= 60) {
        Debris(o, DrawF(360));
    }
    if (o.partTicks < 80) return false;
    object_kit::ScaleBy(o, 1.01f);
    return Fade(o, 5);
}

// Thirty shots 12 degrees apart, each starting 100 out from the centre along its own angle at
// speed 6.
void FireRing(Object& o) {
    for (int i = 0; i < 30; ++i) {
        const float angle = 12.0f * static_cast<float>(i);
        object_kit::Spawn(o, kObjectGreatSun, o.x + 100.0f * CosDeg(-angle) * o.facing,
                          o.y + 100.0f * SinDeg(-angle), o.facing, kLayerFront, angle, 6.0f, kShot);
    }
    ++o.counters[kRingsFired];
}

bool RunCore(Object& o) {
    // A reference, so the slowing in the ending state changes the stored value and carries over to
    // the next tick.
    float& spin = o.values[kGrowth];
    o.rotationZ += spin;
    MaskFollows(o);
    PolarVelocity(o);
    object_kit::Move(o);
    if (o.counters[kState] == 0) {
        // From 45, losing 5 percent a tick, the speed falls to 1 after 75 ticks; it is then set to
        // 0 so that the sun stands still.
        o.params[1] *= 0.95f;
        if (o.params[1] <= 1.0f) {
            o.params[1] = 0.0f;
            o.counters[kState] = 1;
            // The burning time counts from the halt, not from the spawn; the 451 and the 60 below
            // rely on this.
            o.partTicks = 0;
        }
    } else if (o.counters[kState] == 1) {
        if (o.partTicks >= 451) {
            o.counters[kState] = 2;
            o.hitsLeft = 0;
        } else if (o.partTicks % 60 == 0 && o.counters[kRingsFired] < 4) {
            FireRing(o);
        }
    }
    // A separate test, so the ending begins in the very tick that sets state 2. It returns early:
    // a fading sun no longer pulls, hits or sheds anything.
    if (o.counters[kState] == 2) {
        o.vx *= 0.95f;
        o.vy *= 0.95f;
        spin *= 0.95f;
        o.hitsLeft = 0;
        object_kit::ScaleBy(o, 0.98f);
        return object_kit::FadeOutDarkening(o, 6, kGreenRed);
    }
    if (const Character* opponent = o.Owner().target) {
        // The pull is a fiftieth of the horizontal distance: 2 at 100 away, and the full 7 from
        // 350 on.
        DrawOpponentIn(o, std::min(7.0f, std::fabs(o.x - opponent->x) / 50.0f));
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    object_kit::ReArm(o, 14, o.counters[kRingsFired]);
    // A square reaching 200 times the scale to each side of the centre, set anew each tick so that
    // it follows the size.
    o.SetExtraAttackBox(static_cast<std::int32_t>(-200.0f * o.scaleX),
                        static_cast<std::int32_t>(200.0f * o.scaleY),
                        static_cast<std::int32_t>(200.0f * o.scaleX),
                        static_cast<std::int32_t>(-200.0f * o.scaleY), 0, 0, 0);
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        const float reach = DrawF(5) * o.scaleX + 5.0f;
        object_kit::SpawnChild(o, kObjectGreatSun, o.x, o.y, o.facing, kLayerFront, angle, reach,
                               kSparks);
    }
    if (o.partTicks % 15 == 0) {
        // The scale goes along as params[1], from which EnterGreatSun sizes the ring, so it starts
        // as large as the sun is now.
        object_kit::SpawnChild(o, kObjectGreatSun, o.x, o.y, o.facing, kLayerBack, 0.0f, o.scaleX,
                               kRings);
    }
    return false;
}

// Answers true when the shot has died or become a burst, and the caller then skips the step. Speed
// grows by 2 percent a tick, from 6 to nearly 20 after 60 ticks. A hit, the floor or more than 180
// ticks lead to the burst; leaving the range -100 to 1380 ends the shot without one.
bool RunShot(Object& o) {
    object_kit::SetScale(o, 1.0f + 0.3f * SinDegInt(6 * o.partTicks));
    o.params[1] *= 1.02f;
    const bool done = o.partTicks > 180 || o.hitResult != 0 || o.y < object_kit::FloorUnder(o);
    if (!done) {
        PolarVelocity(o);
        object_kit::Move(o);
        if (o.x > 1380.0f || o.x < -100.0f) {
            object_kit::Die(o);
            return true;
        }
        return false;
    }
    o.NextPart();
    o.rotationZ = DrawF(360);
    o.vx = 0.0f;
    o.vy = 0.0f;
    object_kit::SetScale(o, 1.0f);
    return true;
}

void UpdateGreatSun(Object& o) {
    bool ended = false;
    switch (o.part) {
        case kCore:
            ended = RunCore(o);
            break;
        case kSparks:
            ended = RunSparkOffParent(o);
            MaskFollows(o);
            break;
        case kRings:
            object_kit::ScaleUp(o, 0.2f);
            ended = object_kit::FadeOutDarkening(o, 5, kGreenBlue);
            break;
        case kLight:
            ended = RunLight(o);
            break;
        case kFlash:
            object_kit::ScaleUp(o, o.values[kGrowth]);
            o.values[kGrowth] = std::max(0.01f, o.values[kGrowth] * 0.98f);
            ended = Fade(o, 4);
            break;
        case kDebris:
            o.rotationZ += o.values[kGrowth];
            o.values[kGrowth] *= 0.98f;
            object_kit::ScaleUp(o, 0.01f);
            if (Fade(o, 6)) return;
            PolarVelocity(o);
            o.params[1] *= 0.98f;
            // PolarVelocity sets the velocity anew each tick, so this share is gathered in its own
            // slot and added afterwards: 0.5, 1.0, 1.5 and so on. Added to vy alone, it would be
            // lost on the next tick.
            o.values[kDebrisFall] += 0.5f;
            o.vy += o.values[kDebrisFall];
            o.x += o.facing * o.vx;
            o.y += 0.2f * o.vy;
            break;
        case kShot:
            if (RunShot(o)) return;
            break;
        default:  // the burst
            object_kit::ScaleBy(o, 0.98f);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselGreatSunObjects[] = {
    {kObjectGreatSun, kObjectGreatSun, EnterGreatSun, UpdateGreatSun},
};

}  // namespace vossel_great_sun_objects_local
using namespace vossel_great_sun_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> GreatSunObjects() {
    return kVosselGreatSunObjects;
}

}  // namespace vossel
