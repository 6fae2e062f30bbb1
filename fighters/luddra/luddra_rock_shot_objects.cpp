// The rock shots 816 of the ground burst: a shot (part 0) that slows, leaves puffs (1) and
// bursts big on contact or after 45 frames, the ring's fragments (2) and a flash (3).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace rock_shot_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kBurstSkill = 5;
// Tested with `>`, so the burst starts once partTicks reaches 45.
constexpr std::int32_t kLongestFlight = 44;
constexpr float kBurstScale = 3.0f;

void EnterRockShot(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kBurstSkill;
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            PolarFromParams(o);
            break;
        case 1:
            // Puffs are spawned with zero heading and speed, so their rise comes from here instead
            // of from params.
            o.vy = 5.0f;
            break;
        case 2:
            EnterFragment(o);
            break;
        case 3:
            o.rotationX = 80.0f;
            break;
        default:
            break;
    }
}

// counters[0] is the shot's state: 0 in flight, 1 bursting. Nothing sets it back, so a shot bursts
// once.
void StartBursting(Object& o) {
    o.counters[0] = 1;
    SetScale(o, kBurstScale);
}

// Part 0; false when the frame stops.
bool FlyShot(Object& o) {
    if (o.CheckOwnerHit(0, 0, 3)) {
        Die(o);
        return false;
    }
    // Both checks come before hitResult is read, so a change they make to it counts on this same
    // frame.
    o.CheckGrazed(5);
    o.CheckBulletClash(3);
    if (o.counters[0] == 0) {
        if (o.hitResult != 0) {
            StartBursting(o);
            // Contact skips this frame's move; the next update takes the bursting branch and
            // shrinks the scale from 3 to 2.7.
            return false;
        }
        if (o.partTicks % 10 == 0) {
            const float dx = -25.0f + Roll(50);
            const float dy = -25.0f + Roll(50);
            Spawn(o, kObjectRockShot, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, 1.0f);
        }
        // Unlike contact, running out of time doesn't stop the frame: the shot still moves below.
        if (o.partTicks > kLongestFlight) StartBursting(o);
    } else {
        ScaleBy(o, 0.9f);
        if (Fade(o, 15, 15, kAlphaOnly)) return false;
    }
    // Velocity is set before the speed decays, so a shot of speed 10 moves at 10, then 9.6, then
    // about 9.2, never dropping under 0.5. A bursting shot keeps drifting this way.
    PolarFromParams(o);
    o.params[1] = std::max(o.params[1] * 0.96f, 0.5f);
    Move(o);
    return true;
}

bool RockShotPart(Object& o) {
    switch (o.part) {
        case 0:
            return FlyShot(o);
        case 1:
            if (Fade(o, 13, 13, kAlphaOnly)) return false;
            ScaleBy(o, 0.94f);
            o.vy -= 0.1f;
            Move(o);
            return true;
        case 2:
            return FlyFragment(o);
        case 3:
            ScaleUp(o, 0.4f);
            return !Fade(o, 20, 21, kFadeToRed);
        default:
            return true;
    }
}

void UpdateRockShot(Object& o) {
    // A false from the part skips the stage check and the animation step, which must not run on an
    // ended object.
    if (EndedByResult(o) || !RockShotPart(o)) return;
    if (OutOfStage(o)) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kRockShotEntries[] = {
    {kObjectRockShot, kObjectRockShot, EnterRockShot, UpdateRockShot},
};

}  // namespace rock_shot_objects_local
}  // namespace

namespace luddra {

// The table has static storage, so the span stays valid after the return.
std::span<const LuddraObject::Entry> RockShotObjects() {
    return rock_shot_objects_local::kRockShotEntries;
}

}  // namespace luddra
