// The great beam 854 of spell 604: the shot (part 0) or the heavy shot (part 6) that slows
// to a tenth while it strikes and speeds up again, trailing rings and sparks; its flashes
// (parts 1 and 7), the motes that converge on the hands before it fires (part 3) and the
// sparks about it (parts 4, 5 and 8).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_great_beam_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int32_t kClashEnded = 5;
constexpr std::int16_t kShot = 0;
constexpr std::int16_t kFlash = 1;
constexpr std::int16_t kTrailRing = 2;
constexpr std::int16_t kMote = 3;
constexpr std::int16_t kSpark = 4;
constexpr std::int16_t kSmoke = 5;
constexpr std::int16_t kHeavyShot = 6;
constexpr std::int16_t kHeavyFlash = 7;
constexpr std::int16_t kHeavySpark = 8;

// A mote stands on its circle about the owner's hands, 100 up.
void PlaceOnCircle(Object& o) {
    const Wirrac& owner = o.Owner();
    o.x = owner.x + o.facing * CosDeg(-o.Param(0)) * o.Param(1);
    o.y = owner.y + 100.0f + SinDeg(-o.Param(0)) * o.Param(1);
}

void EnterGreatBeam(Object& o) {
    GotoStartPart(o);
    EnsureParams(o, 2);
    switch (o.part) {
        case kShot:
        case kHeavyShot:
            o.hitsLeft = o.part == kShot ? 5 : 10;
            o.rotationZ = o.Param(0);
            break;
        case kFlash:
            o.values[0] = 0.4f;
            break;
        case kTrailRing:
            o.values[0] = DrawF(40) * 0.01f + 0.2f;
            break;
        case kMote:
            o.freezeExempt = 1;
            SetAlpha(o, 0);
            o.values[1] = RandomSign();
            PlaceOnCircle(o);
            break;
        case kSpark:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case kSmoke:
        case kHeavySpark:
            o.values[1] = RandomSign();
            break;
        case kHeavyFlash:
            o.scaleY = 40.0f;
            o.rotationZ = o.Param(0);
            break;
        default:
            break;
    }
}

void Spark(Object& o, float x, float heading, float speed, std::int16_t part) {
    Spawn(o, kObjectGreatBeam, x, o.y, o.facing, kLayerFront, heading, speed,
          static_cast<float>(part));
}

// A shot: rings behind it, sparks about it, and a tenth of its speed while it strikes (the
// strike re-armed after 5 ticks), back up by a tenth a tick after.
void RunShot(Object& o) {
    const bool heavy = o.part == kHeavyShot;
    o.CheckGrazed(0);
    o.scaleX += heavy ? 0.01f : 0.1f;
    o.CheckBulletClash(heavy ? 0 : 10);
    PolarVelocity(o);
    if (o.partTicks % (heavy ? 2 : 5) == 0) {
        Spawn(o, kObjectGreatBeam, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f,
              static_cast<float>(kTrailRing));
    }
    if (o.hitResult == 0) {
        o.values[0] = std::min(1.0f, o.values[0] + 0.1f);
    } else {
        o.values[0] = 0.1f;
        ReArm(o, 5, o.counters[0]);
    }
    if (heavy || o.partTicks % 3 == 0) {
        const float x = o.x + 100.0f - DrawF(200);
        const float heading = DrawF(360);
        const float speed = 5.0f + DrawF(75) * 0.1f;
        Spark(o, x, heading, speed, kSpark);
        if (heavy) {
            const float smokeHeading = 135.0f + DrawF(90);
            const float smokeSpeed = 5.0f + DrawF(75) * 0.1f;
            Spark(o, x, smokeHeading, smokeSpeed, kHeavySpark);
        }
    }
    o.x += o.facing * o.vx * o.values[0];
    o.y += o.vy;
}

// The mote spins, closes in by 5% a tick, fades in, and fades out once within 75.
bool RunMote(Object& o) {
    o.rotationZ += o.values[1];
    o.values[1] *= 0.99f;
    PlaceOnCircle(o);
    o.params[1] *= 0.95f;
    if (o.counters[0] == 0) {
        FadeIn(o, 10);
        return true;
    }
    return o.params[1] > 75.0f || !Fades(o, 15, 15, kGreenAndBlue);
}

// Thrown along the heading, slowing by `slowing` a tick down to `least`.
void Slows(Object& o, float slowing, float least) {
    PolarVelocity(o);
    o.params[1] = std::max(least, o.params[1] * slowing);
}

// False when the object ended.
bool RunGreatBeamPart(Object& o) {
    switch (o.part) {
        case kShot:
        case kHeavyShot:
            RunShot(o);
            return true;
        case kFlash:
            o.scaleY *= 0.95f;
            o.scaleX += o.values[0];
            o.values[0] *= 0.95f;
            return o.partTicks < 10 || !Fades(o, 10, 10, kGreenAndBlue);
        case kTrailRing:
            SetScale(o, o.scaleY + o.values[0]);
            o.values[0] *= 0.9f;
            return o.partTicks < 10 || !Fades(o, 10, 10, kGreenAndBlue);
        case kMote:
            return RunMote(o);
        case kSpark:
            Slows(o, 0.9f, 0.1f);
            Move(o);
            return o.partTicks < 10 || !Fades(o, 10, 11);
        case kSmoke:
            Slows(o, 0.9f, 0.5f);
            o.x += o.facing * o.vx * 0.15f;
            o.y += o.vy;
            o.rotationZ += o.values[1];
            ScaleUp(o, 0.02f);
            return o.partTicks < 15 || !Fades(o, 5, 6);
        case kHeavyFlash:
            Slows(o, 0.9f, 0.1f);
            o.scaleX -= 0.01f;
            Move(o);
            return o.partTicks < 2 || !Fades(o, 10, 11);
        case kHeavySpark:
            Slows(o, 0.8f, 0.5f);
            Move(o);
            o.rotationZ += o.values[1];
            ScaleUp(o, 0.02f);
            return o.partTicks < 5 || !Fades(o, 8, 9);
        default:
            return true;
    }
}

void UpdateGreatBeam(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    EnsureParams(o, 2);
    if (!RunGreatBeamPart(o)) return;
    if (LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f)) return;
    StepOrDie(o);
}

constexpr Object::Entry kWirracGreatBeamObjects[] = {
    {kObjectGreatBeam, kObjectGreatBeam, EnterGreatBeam, UpdateGreatBeam},
};

}  // namespace wirrac_great_beam_objects_local
using namespace wirrac_great_beam_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> GreatBeamObjects() {
    return kWirracGreatBeamObjects;
}

}  // namespace wirrac
