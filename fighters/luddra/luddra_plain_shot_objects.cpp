// The rocks 807 of the rock march and the shots 808 of the air volley. Their actions have no
// program of their own to follow, and left still they would stay on the stage for good, so
// both fly along their heading and speed and end on contact, when the owner is hit, off the
// stage or after 90 frames; the rocks arc down and also end on the floor. Part 4 of 808 is
// the volley's charge flash, harmless, ending with its sequence.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace plain_shot_objects_local {

using namespace luddra;
using namespace object_kit;
using Object = LuddraObject;

constexpr std::int32_t kLongestFlight = 90;
constexpr float kRockFall = 0.5f;
constexpr std::int16_t kFlashPart = 4;

void EnterPlainShot(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    if (o.part == kFlashPart) return;
    o.hitsLeft = 1;
    PolarFromParams(o);
}

// False when it ended.
bool Fly(Object& o) {
    if (o.CheckOwnerHit(0, 1, 2) || o.hitResult != 0 || o.partTicks > kLongestFlight) {
        Die(o);
        return false;
    }
    if (o.action != kObjectMarchRock) return true;
    o.vy -= kRockFall;
    if (o.vy >= 0.0f || o.y + o.vy > FloorUnder(o)) return true;
    Die(o);
    return false;
}

void UpdatePlainShot(Object& o) {
    if (EndedByResult(o)) return;
    if (o.part != kFlashPart && !Fly(o)) return;
    StandardTail(o);
}

constexpr Object::Entry kPlainShotEntries[] = {
    {kObjectMarchRock, kObjectVolleyShot, EnterPlainShot, UpdatePlainShot},
};

}  // namespace plain_shot_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> PlainShotObjects() {
    return plain_shot_objects_local::kPlainShotEntries;
}

}  // namespace luddra
