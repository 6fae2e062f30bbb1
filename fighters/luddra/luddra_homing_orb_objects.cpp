// The homing orb 822 of the hand shots (part 0): it grows, turns toward the opponent's body
// by a rate that rises with the skill's level, speeds up without end, forgives one graze
// and bursts into twelve sparks (1) on contact; it sheds a spark every 4 frames.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace homing_orb_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kHandShotSkill = 10;
constexpr float kSparkPart = 1.0f;
constexpr float kAimAbove = 100.0f;

float TurnRate(int level) {
    if (level > 3) return 0.75f;
    return level > 1 ? 0.5f : 0.25f;
}

void EnterHomingOrb(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kHandShotSkill;
    GotoStartPart(o);
    if (o.part == 0) {
        SetScale(o, 0.1f);
        o.hitsLeft = 1;
        PolarFromParams(o);
        o.rotationZ = o.params[0];
        o.values[1] = TurnRate(fighter_kit::SkillLevel(o.Owner(), kHandShotSkill));
    } else if (o.part == 1) {
        PolarFromParams(o);
        o.scaleX = 1.0f + Roll(20) * 0.1f;
        o.scaleY = 1.0f + Roll(10) * 0.1f;
    }
}

// A spark at heading `angle` (drawn first), `distance` out from the orb.
void Spark(Object& o, float angle, float distance, float speed) {
    o.values[0] = distance;
    Spawn(o, kObjectHomingOrb, o.x + CosDeg(-angle) * distance, o.y + SinDeg(-angle) * distance,
          o.facing, kLayerFront, angle, speed, kSparkPart);
}

// Part 0; false when it burst.
bool Home(Object& o) {
    if (o.CheckOwnerHit(0, 1, 2)) {
        Die(o);
        return false;
    }
    SetScale(o, std::min(o.scaleX + 0.1f, 2.0f));
    o.CheckGrazed(2);
    if (o.hitResult != 0) {
        for (int i = 0; i < 12; ++i) {
            const float angle = Roll(360);
            const float distance = Roll(60);
            const float speed = Roll(70) * 0.1f + 3.0f;
            Spark(o, angle, distance, speed);
        }
        Die(o);
        return false;
    }
    if (o.partTicks % 4 == 0) {
        const float angle = Roll(360);
        const float distance = Roll(80);
        Spark(o, angle, distance, 0.0f);
    }
    o.TurnTowardTarget(0.0f, o.values[1], kAimAbove);
    o.params[1] += 0.5f;
    o.rotationZ = o.params[0];
    PolarFromParams(o);
    return true;
}

bool HomingOrbPart(Object& o) {
    switch (o.part) {
        case 0:
            return Home(o);
        case 1:
            o.scaleX += 0.01f;
            o.vx *= 0.9f;
            o.vy += 0.15f;
            return true;
        default:
            return true;
    }
}

void UpdateHomingOrb(Object& o) {
    if (EndedByResult(o) || !HomingOrbPart(o)) return;
    if (StandardTail(o)) return;
    if (PartJustBegun(o, 2)) Die(o);
}

constexpr Object::Entry kHomingOrbEntries[] = {
    {kObjectHomingOrb, kObjectHomingOrb, EnterHomingOrb, UpdateHomingOrb},
};

}  // namespace homing_orb_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> HomingOrbObjects() {
    return homing_orb_objects_local::kHomingOrbEntries;
}

}  // namespace luddra
