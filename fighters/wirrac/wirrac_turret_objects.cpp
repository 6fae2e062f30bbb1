// The turret beam 857 of spell 607 / 657, held 90 ahead of the fighter and 130 up while the
// spell's part 1 lasts and struck again every 4 ticks of contact, then fading; its muzzle
// (part 5, a child that flashes every 10 ticks while the beam is held), the flashes and the
// sparks it throws. Also the orbs 859 of spell 609 / 659, which float up ever faster and
// burst on their first contact, and their sparks.
#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_turret_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int16_t kTurretSpell = 607;
constexpr std::int16_t kAirTurretSpell = 657;
// 857's parts.
constexpr std::int16_t kSpark = 1;
constexpr std::int16_t kBeam = 3;
constexpr std::int16_t kBeamHeld = 4;  // the beam held after its start (part 3)
constexpr std::int16_t kMuzzle = 5;
constexpr std::int16_t kFlash = 6;
// 859's parts.
constexpr std::int16_t kOrb = 0;
constexpr std::int16_t kOrbSpark = 1;
constexpr std::int32_t kEffectHit = 200;
constexpr std::int32_t kEffectSpark = 201;

// Work counter 1: 0 while the beam (or the muzzle) is held, 1 once it ended.
bool Held(const Object& o) {
    return o.counters[0] == 0;
}

void EnterTurret(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kSpark:
            EnterBeamSpark(o);
            break;
        case kBeam:
            o.rotationZ = o.Param(0);
            o.hitsLeft = 1;
            o.scaleY = 2.0f;
            SpawnChild(o, kObjectTurret, o.x, o.y, o.facing, o.layer, o.Param(0), 0.0f,
                       static_cast<float>(kMuzzle));
            break;
        case kFlash:
            o.rotationZ = o.Param(0);
            break;
        default:
            break;
    }
}

// The held beam: on the owner's hands while it is in 607 or 657 up to its part 1, sparks on
// even ticks, struck again after 3 ticks of contact. False when it faded away.
bool RunBeam(Object& o) {
    const Wirrac& owner = o.Owner();
    const bool inSpell = owner.action == kTurretSpell || owner.action == kAirTurretSpell;
    if (!inSpell || owner.part > 1) o.counters[0] = 1;
    if (!Held(o)) return BeamFades(o);
    o.rotationZ = o.Param(0);
    o.x = owner.x + 90.0f * o.facing;
    o.y = owner.y + 130.0f;
    HoldBeam(o, kObjectTurret, kSpark, 60);
    if (o.hitResult != 0 && ++o.counters[1] > 3) {
        o.counters[1] = 0;
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
    return true;
}

// The muzzle keeps to its beam and flashes every 10 ticks while the beam is held. False
// when it faded away.
bool RunMuzzle(Object& o) {
    const Object* beam = o.parent && o.parent->alive ? o.parent : nullptr;
    if (!beam || !Held(*beam)) o.counters[0] = 1;
    if (!Held(o)) {
        ScaleBy(o, 0.98f);
        return !Fades(o, 10, 10, kGreenAndBlue);
    }
    EnsureParams(o, 1);
    o.params[0] = beam->Param(0);
    if (o.partTicks % 10 == 0) {
        Spawn(o, kObjectTurret, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f,
              static_cast<float>(kFlash));
    }
    o.x = beam->x;
    o.y = beam->y;
    return true;
}

// False when the object ended.
bool RunTurretPart(Object& o) {
    switch (o.part) {
        case kSpark:
            return RunBeamSpark(o);
        case kBeam:
        case kBeamHeld:
            return RunBeam(o);
        case kMuzzle:
            return RunMuzzle(o);
        case kFlash:
            return RunMuzzleFlash(o);
        default:
            return true;
    }
}

void UpdateTurret(Object& o) {
    EnsureParams(o, 2);
    if (!RunTurretPart(o)) return;
    Move(o);
    StepOrDie(o);
}

void EnterOrb(Object& o) {
    GotoStartPart(o);
    if (o.part == kOrb) {
        SetScale(o, DrawF(75) * 0.01f + 0.75f);
        PolarVelocity(o);
        o.hitsLeft = 1;
    } else {
        SetScale(o, DrawF(10) * 0.1f + 0.5f);
        o.rotationZ = DrawF(360);
    }
}

void OrbSpark(Object& o, std::uint32_t speeds) {
    const float heading = DrawF(360);
    const float speed = DrawF(speeds);
    Spawn(o, kObjectOrb, o.x, o.y, o.facing, kLayerFront, heading, speed,
          static_cast<float>(kOrbSpark));
}

// The orb rises ever faster, a spark every 4 ticks, until its first contact, where it
// bursts (the tick ends); then it swells and fades. False when the frame's program stops.
bool RunOrb(Object& o) {
    if (o.counters[0] != 0) {
        ScaleUp(o, 0.05f);
        return !Fades(o, 20, 20);
    }
    o.vy += 0.1f;
    if (o.partTicks % 4 == 0) OrbSpark(o, 5);
    if (o.hitResult == 0) return true;
    if (o.hitResult == 1) {
        for (const std::int32_t effect : {kEffectHit, kEffectSpark, kEffectSpark}) {
            fighter_kit::Effect(o.Owner(), effect, o.x, o.y);
        }
    } else if (o.hitResult == 2) {
        fighter_kit::Effect(o.Owner(), kEffectSpark, o.x, o.y);
    }
    OrbSpark(o, 15);
    OrbSpark(o, 15);
    o.counters[0] = 1;
    return false;
}

void UpdateOrb(Object& o) {
    EnsureParams(o, 2);
    if (o.part == kOrb) {
        if (!RunOrb(o)) return;
    } else {
        if (Fades(o, 10, 10)) return;
        ScaleUp(o, 0.01f);
        o.params[1] *= 0.99f;
        PolarVelocity(o);
    }
    Move(o);
    if (LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -400.0f)) return;
    StepOrDie(o);
}

constexpr Object::Entry kWirracTurretObjects[] = {
    {kObjectTurret, kObjectTurret, EnterTurret, UpdateTurret},
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
};

}  // namespace wirrac_turret_objects_local
using namespace wirrac_turret_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> TurretObjects() {
    return kWirracTurretObjects;
}

}  // namespace wirrac
