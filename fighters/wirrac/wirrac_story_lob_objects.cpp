// The lobbed shots 930 of the rotating volley 741: a shot thrown along its heading that falls
// by 0.075 a tick and bursts when spent or on the floor (part 0), with its flashes (1, 3) and
// sparks (2).
#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_lob_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int16_t kShot = 0;
constexpr std::int16_t kFlash = 1;
constexpr std::int16_t kSpark = 2;
constexpr std::int16_t kRingFlash = 3;
constexpr int kSparks = 9;

void EnterLobbedShot(Object& o) {
    GotoStartPart(o);
    if (o.part == kShot) {
        PolarVelocity(o);
        o.hitsLeft = 1;
    } else if (o.part == kSpark) {
        SetScale(o, DrawF(10) * 0.1f + 0.5f);
    }
}

// False when the object ended.
bool RunLobbedShot(Object& o) {
    switch (o.part) {
        case kShot:
            if (o.Owner().hp < 1) {
                Die(o);
                return false;
            }
            o.CheckGrazed(5);
            o.vy -= 0.075f;
            if (o.hitsLeft < 1 || o.y <= FloorUnder(o)) {
                BurstIntoSparks(o, kObjectLobbedShot, {kFlash, kRingFlash, kSpark}, kSparks);
                return false;
            }
            return true;
        case kFlash:
            return RunBurstFlash(o);
        case kSpark:
            return RunBurstSpark(o);
        case kRingFlash:
            return RunBurstRingFlash(o);
        default:
            return true;
    }
}

void UpdateLobbedShot(Object& o) {
    EnsureParams(o, 2);
    if (!RunLobbedShot(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kLobbedShotEntries[] = {
    {kObjectLobbedShot, kObjectLobbedShot, EnterLobbedShot, UpdateLobbedShot},
};

}  // namespace wirrac_story_lob_objects_local
}  // namespace

std::span<const WirracObject::Entry> wirrac::LobbedShotObjects() {
    return wirrac_story_lob_objects_local::kLobbedShotEntries;
}
