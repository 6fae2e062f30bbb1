// The homing orbs 856 of the spell card 206: a blast that may strike five times (0), the
// orb that heads straight for the opponent for 300 frames (1) shedding dust (2), and the
// streaks fanned out about it (3).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace pillar_orb_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

enum Part : std::int16_t { kBlast = 0, kOrb = 1, kOrbDust = 2, kStreak = 3 };

constexpr std::int32_t kOrbLife = 299;
constexpr std::int16_t kFadingIn = 0;
constexpr std::int16_t kFadingOut = 1;

void EnterPillarOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kBlast:
            o.hitsLeft = 5;
            break;
        case kOrb:
            o.hitsLeft = 1;
            break;
        case kOrbDust:
            SetScale(o, 0.5f + Roll(15) * 0.1f);
            o.rotationZ = Roll(360);
            SetAlpha(o, 0);
            break;
        case kStreak:
            SetScale(o, 0.8f + Roll(20) * 0.01f);
            o.rotationZ = Roll(360);
            PolarFromParams(o);
            break;
        default:
            break;
    }
}

// Dust about the orb, `values`[0] away at a random heading.
void ShedDust(Object& o) {
    const float angle = Roll(360);
    const float speed = Roll(60) * 0.1f + 0.5f;
    o.values[0] = Roll(50) + 25.0f;
    const float x = o.x + o.facing * CosDeg(-angle) * o.values[0];
    const float y = o.y + SinDeg(-angle) * o.values[0];
    Spawn(o, kObjectPillarOrb, x, y, o.facing, kLayerFront, angle, speed, kOrbDust);
}

bool Orb(Object& o) {
    o.CheckBulletClash(0);
    o.TurnTowardTarget(0.0f, 360.0f, 100.0f);
    PolarFromParams(o);
    if (o.partTicks > kOrbLife) {
        Die(o);
        return false;
    }
    if (o.partTicks % 2 == 0) ShedDust(o);
    Move(o);
    return true;
}

bool OrbDust(Object& o) {
    PolarFromParams(o);
    o.params[1] = std::max(o.params[1] - 0.1f, 0.0f);
    if (o.counters[0] == kFadingIn) {
        SetAlpha(o, Alpha(o) + 2);
        if (Alpha(o) >= 127) {
            SetAlpha(o, 128);
            o.counters[0] = kFadingOut;
        }
    } else if (Fade(o, 5, 5, kAlphaOnly)) {
        return false;
    }
    Move(o);
    return true;
}

// The part's frame; false when the object ended.
bool PillarOrbPart(Object& o) {
    switch (o.part) {
        case kBlast:
            o.CheckGrazed(0);
            o.hitResult = 0;  // it may strike again on the next frame while hits remain
            ScaleUp(o, 0.3f);
            return !Fade(o, 10, 10, kAlphaOnly);
        case kOrb:
            return Orb(o);
        case kOrbDust:
            return OrbDust(o);
        case kStreak:
            o.params[1] *= 0.9f;
            PolarFromParams(o);
            if (Fade(o, 10, 10, kAlphaOnly)) return false;
            o.x += o.vx * o.facing * 0.25f;
            o.y += o.vy;
            return true;
        default:
            return true;
    }
}

void UpdatePillarOrb(Object& o) {
    if (EndedByResult(o) || !PillarOrbPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kPillarOrbEntries[] = {
    {kObjectPillarOrb, kObjectPillarOrb, EnterPillarOrb, UpdatePillarOrb},
};

}  // namespace pillar_orb_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> PillarOrbObjects() {
    return pillar_orb_objects_local::kPillarOrbEntries;
}

}  // namespace luddra
