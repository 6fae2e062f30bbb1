// The explosions 851 of spell 601 on the held opponent: each explosion shrinks its strength
// (the second parameter) and at its tick 5 sets off a smaller one, until the strength is
// spent and the last one ends in four flashes and twelve sparks. Also the column 852 of
// spell 602: its rising sparks and glows, the dust and the column held on the fighter.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_explosion_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int32_t kClashEnded = 5;
// 851's parts.
constexpr std::int16_t kExplosion = 0;
constexpr std::int16_t kLastFlash = 4;
constexpr std::int16_t kExplosionSpark = 5;
// 852's parts.
constexpr std::int16_t kColumnDust = 1;
constexpr std::int16_t kColumnSpark = 2;
constexpr std::int16_t kColumnGlow = 3;
constexpr std::int16_t kColumn = 4;
constexpr std::int16_t kColumnSpell = 602;

void EnterExplosion(Object& o) {
    GotoStartPart(o);
    if (o.part == kExplosion) SetScale(o, o.Param(1) + 1.0f);
    if (o.part == kExplosionSpark) SetScale(o, DrawF(15) * 0.1f + 0.5f);
}

void Spawn851(Object& o, std::int16_t part, float p0, float p1) {
    Spawn(o, kObjectExplosion, o.x, o.y, 1, kLayerFront, p0, p1, static_cast<float>(part));
}

// The strength falls by 15% a tick (to 0 at 0.1); at tick 5 the next, smaller explosion, or
// with the strength spent the last burst. False when it faded away.
bool RunExplosion(Object& o) {
    ScaleUp(o, -0.005f);
    EnsureParams(o, 2);
    o.params[1] *= 0.85f;
    if (o.params[1] <= 0.1f) o.params[1] = 0.0f;
    if (Fades(o, 5, 5, kGreenAndBlue)) return false;
    if (o.partTicks != 5) return true;
    if (o.params[1] != 0.0f) {
        Spawn851(o, kExplosion, 0.0f, o.params[1]);
        return true;
    }
    for (std::int16_t part = 1; part <= kLastFlash; ++part) Spawn851(o, part, 0.0f, 0.0f);
    for (int k = 0; k < 12; ++k) {
        const float heading = DrawF(360);
        const float speed = DrawF(25) + 10.0f;
        Spawn851(o, kExplosionSpark, heading, speed);
    }
    return true;
}

// False when the object faded away.
bool RunExplosionPart(Object& o) {
    switch (o.part) {
        case kExplosion:
            return RunExplosion(o);
        case 1:
            ScaleUp(o, 0.1f);
            return !Fades(o, 10, 10, kGreenAndBlue);
        case 2:
            ScaleUp(o, 0.005f);
            return o.partTicks < 30 || !Fades(o, 10, 10, kGreenAndBlue);
        case 3:
            ScaleBy(o, 0.99f);
            return !Fades(o, 20, 20, kGreenAndBlue);
        case kLastFlash:
            ScaleUp(o, 0.2f);
            return !Fades(o, 10, 10, kGreenAndBlue);
        default:
            return o.partTicks < 20 || !Fades(o, 10, 10, kGreenAndBlue);
    }
}

void UpdateExplosion(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (RunExplosionPart(o)) StepOrDie(o);
}

void EnterColumn(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == kColumnDust) o.values[1] = RandomSign();
    if (o.part == kColumnSpark) {
        SetScale(o, DrawF(10) * 0.1f + 1.0f);
        o.rotationZ = DrawF(360);
        o.values[0] = DrawF(10) - 5.0f;
    }
}

// False when the object ended.
bool RunColumnPart(Object& o) {
    switch (o.part) {
        case kColumnDust:
            return RunDust(o, 0.25f);
        case kColumnSpark:
            PolarVelocity(o);
            o.params[1] *= 0.98f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.98f;
            ScaleUp(o, 0.02f);
            if (Fades(o, 4, 5)) return false;
            Move(o);
            return true;
        case kColumnGlow:
            ScaleUp(o, o.params[1]);
            o.params[1] = std::max(0.05f, o.params[1] * 0.92f);
            return !Fades(o, 6, 7);
        case kColumn: {
            const Wirrac& owner = o.Owner();
            if (owner.action != kColumnSpell || owner.part > 1) {
                Die(o);
                return false;
            }
            o.FollowOwner(0, 0);
            return true;
        }
        default:
            return true;
    }
}

void UpdateColumn(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    EnsureParams(o, 2);
    if (!RunColumnPart(o)) return;
    if (LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f)) return;
    StepOrDie(o);
}

constexpr Object::Entry kWirracExplosionObjects[] = {
    {kObjectExplosion, kObjectExplosion, EnterExplosion, UpdateExplosion},
    {kObjectColumn, kObjectColumn, EnterColumn, UpdateColumn},
};

}  // namespace wirrac_explosion_objects_local
using namespace wirrac_explosion_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> ExplosionObjects() {
    return kWirracExplosionObjects;
}

}  // namespace wirrac
