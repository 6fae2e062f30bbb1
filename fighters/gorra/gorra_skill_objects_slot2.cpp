// The objects of skill slot 2: the body 820 orbiting the hovering fighter (shedding debris)
// and the debris shots of its jump, and the shards 821 of the dives, of the leap's
// follow-up and of spell 606's ring (growing in, drifting out, riding on the dive, running
// along the floor).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using fighter_kit::RollSigned;
using Object = GorraObject;

constexpr std::int8_t kHoverBodyIndex = 2;
constexpr std::int8_t kShardIndex = 6;

void EnterHoverBody(Object& o) {
    o.skillSlot = kHoverBodyIndex;
    o.values[0] = 0.5f;
    o.hitsLeft = 1;
    // The start part is chosen first because the tests below read o.part: debris (2, 3) gets its
    // tilt, and the shots (4 and up) take their angle from parameter 0.
    GotoStartPart(o);
    if (o.part == 2 || o.part == 3) TiltDebris(o);
    if (o.part >= 4) o.rotationZ = o.Param(0);
}

// The debris shots live 0, 15, 18, 20 or 30 ticks by level.
std::int32_t DebrisLifetime(const Object& o) {
    // The owner's level indexes the table directly, so it has to stay within 0 to 4.
    constexpr std::int32_t kLifetimes[] = {0, 15, 18, 20, 30};
    return kLifetimes[o.Owner().effectiveSkillLevels[kHoverBodyIndex]];
}

// Part 0 orbits on the fighter, shedding debris every 5 ticks, until the hover is over.
bool UpdateOrbitingBody(Object& o) {
    o.rotationZ += 10.0f;
    o.x = o.Owner().x;
    o.y = o.Owner().y;
    if (o.partTicks % 5 == 0) {
        // The low random bit gives part 2 or 3, passed on as the new object's start part, so
        // EnterHoverBody tilts it and SpinDebris moves it.
        const auto part = static_cast<float>(2 + (RandomU32() & 1u));
        Spawn(o, kObjectHoverBody, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, part);
    }
    return o.Owner().action != 540 || o.Owner().part >= 2;
}

bool UpdateDebrisShot(Object& o) {
    o.CheckGrazed(20);
    // The lifetime test is strict: at level 4 a shot still flies on tick 30 and ends on 31. The
    // floor test comes before the bounds below, which therefore need no lower limit.
    if (o.partTicks > DebrisLifetime(o) || o.hitResult != 0 || o.GetFloorHeight() >= o.y) {
        o.GotoPart(5);
        return true;
    }
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f) {
        Die(o);
        return true;
    }
    PolarStep(o);
    return false;
}

void UpdateHoverBody(Object& o) {
    o.skillSlot = kHoverBodyIndex;
    if (Cancelled(o)) return;
    if ((o.part == 0 || o.part == 4) && OwnerHitEnds(o, 5, 10)) return;
    // No return here: once the hover is over, the tests below see the new part and its fade starts
    // in the same tick.
    if (o.part == 0 && UpdateOrbitingBody(o)) o.NextPart();
    if (o.part == 1) {
        o.rotationZ += 10.0f;
        ScaleUp(o, 0.2f);
        if (FadeStrict(o, 15)) return;
    } else if (o.part == 2 || o.part == 3) {
        if (SpinDebris(o)) return;
    } else if (o.part == 4 || o.part == 6) {
        if (UpdateDebrisShot(o)) return;
    } else if (o.part == 5) {
        ScaleUp(o, 0.05f);
        // The speed drops by 3 a tick but not below 1, so 10 goes 7, 4, 1 and the remnant keeps
        // drifting.
        Param(o, 1) = std::max(1.0f, Param(o, 1) - 3.0f);
        PolarStep(o);
    }
    StepAndRelease(o, 6);
}

void EnterShard(Object& o) {
    o.skillSlot = kShardIndex;
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == 1) {
        o.values[1] = RollSigned(100) < 50 ? 1.0f : -1.0f;
    } else if (o.part == 3) {
        o.vx = o.Param(1);
        o.vy = 0.0f;
    } else if (o.part == 5 || o.part == 6) {
        o.rotationX = 80.0f;
        if (o.part == 6) SetAlpha(o, 128);
    }
}

// The runner along the floor: slowing to 10, it runs 90 ticks while it stands on the floor
// and has not struck; then it stops hitting.
bool UpdateRunner(Object& o) {
    o.vx = std::max(10.0f, o.vx - 0.5f);
    if (o.x > 1480.0f || o.x < -200.0f) {
        Die(o);
        return true;
    }
    if (OwnerHitEnds(o, 2, 5)) return true;
    o.CheckGrazed(20);
    // EnterShard sets vy to 0, so the exact comparison holds on level floor; a floor height
    // differing from y either way ends the run.
    if (o.hitResult == 0 && o.partTicks < 90 && o.y == o.GetFloorHeight()) {
        Move(o);
        return false;
    }
    o.hitsLeft = 0;
    o.NextPart();
    return true;
}

// True means the shard died, faded or changed part, and UpdateShard then skips the animation step.
bool UpdateShardByPart(Object& o) {
    switch (o.part) {
        case 0:
        case 7:
            // The sine rises over 15 ticks while values[0] adds 0.05 a tick: from zero, the first
            // tick gives a scale of about 1.15 and the fifteenth 2.75; after that only the linear
            // part grows.
            o.counters[0] = static_cast<std::int16_t>(std::min(90, o.counters[0] + 6));
            o.values[0] += 0.05f;
            SetScale(o, SinDegInt(o.counters[0]) + 1.0f + o.values[0]);
            return false;
        case 1:
            o.SetVelocityPolar(o.Param(0), o.Param(1));
            // Lowered after the velocity is set, so the new speed counts from the next tick: a
            // start at 2 moves at 2, 1.5, 1, then stays at 0.5.
            Param(o, 1) = std::max(0.5f, Param(o, 1) - 0.5f);
            o.x += o.facing * o.vx;
            o.y += o.vy * 0.25f;
            o.rotationZ += o.values[1];
            ScaleUp(o, 0.02f);
            return FadeStrict(o, 5);
        case 2:
            if (o.Owner().action != 545 || o.Owner().part == 2) {
                Die(o);
                return true;
            }
            o.x = o.Owner().x + 20.0f * o.facing;
            o.y = o.Owner().y;
            return false;
        case 3:
            return UpdateRunner(o);
        case 4:
            Move(o);
            return false;
        case 5:
            ScaleUp(o, 0.2f);
            o.rotationZ += 15.0f;
            return FadeStrict(o, 20);
        default:
            ScaleUp(o, 0.15f);
            o.rotationZ += 25.0f;
            return FadeStrict(o, 10);
    }
}

void UpdateShard(Object& o) {
    o.skillSlot = kShardIndex;
    if (Cancelled(o)) return;
    if (UpdateShardByPart(o)) return;
    if (StepOrDie(o)) return;
    // Parts 1 and 5 are forms of their own set up by EnterShard, so a shard whose animation runs
    // on into them from the part before is removed.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 5)) Die(o);
}

constexpr Object::Entry kSkillObjectsSlot2[] = {
    {kObjectHoverBody, kObjectHoverBody, EnterHoverBody, UpdateHoverBody},
    {kObjectShard, kObjectShard, EnterShard, UpdateShard},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SkillObjectsSlot2() {
    return kSkillObjectsSlot2;
}

}  // namespace gorra
