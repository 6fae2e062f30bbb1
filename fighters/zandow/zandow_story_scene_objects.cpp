// The objects the framework and the scenario give Zandow: the drift particle 980, the
// follower 990 that stands behind him while 600 holds its part 1, and the carrier 999 of
// scenario event 8, which carries him off (parts 0-1), or drops in, tells the script it
// landed (`scriptLanded`), waits for the script's go (`scriptResume`) and flies off (2-6).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/zandow/zandow_story.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

void EnterDrift(Object& o) {
    o.InitDriftParticle();
}

void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

void UpdateFollower(Object& o) {
    const Zandow& owner = o.Owner();
    o.x = owner.x - 82.0f * o.facing;
    o.y = owner.y + 132.0f;
    if (owner.action != 600 || owner.part != 1) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr std::int16_t kFallingPart = 2;
constexpr std::int16_t kLandedPart = 3;
constexpr std::int16_t kWaitingPart = 4;
constexpr std::int16_t kLeavingPart = 6;
constexpr float kFall = 0.35f;
constexpr float kFlightSpeed = 15.0f;
constexpr float kFlightGravity = 0.2f;

bool OffStage(const Object& o) {
    return o.x < -200.0f || o.x > 1480.0f;
}

void EnterCarrier(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kFallingPart) {
        o.vx = o.params[0];
        o.vy = o.params[1];
    }
}

void UpdateCarrier(Object& o) {
    Zandow& owner = o.Owner();
    if (o.part <= 1) {
        owner.x = o.x;
        if (OffStage(o)) {
            Die(o);
            return;
        }
        if (o.part == 1) o.vy -= o.gravity;
    } else if (o.part == kFallingPart) {
        o.vy -= kFall;
        const float floor = FloorUnder(o);
        if (floor >= o.y + o.vy) {
            owner.scriptLanded = 1;
            o.y = floor;
            o.vx = o.vy = o.gravity = 0.0f;
            o.GotoPart(kLandedPart);
            return;
        }
    } else if (o.part == kWaitingPart) {
        if (owner.scriptResume == 1) {
            o.NextPart();
            o.facing = 1;
            return;
        }
    } else if (o.part == kLeavingPart) {
        // Off the stage it ends, as in its first flight; it never comes back.
        if (OffStage(o)) {
            Die(o);
            return;
        }
        o.vy -= o.gravity;
    }
    Move(o);
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1) || PartJustBegun(o, kLeavingPart)) {
        o.vx = o.vy = kFlightSpeed;
        o.gravity = kFlightGravity;
    }
}

constexpr Object::Entry kStorySceneObjectEntries[] = {
    {kObjectDrift, kObjectDrift, EnterDrift, UpdateDrift},
    {kObjectStoryFollower, kObjectStoryFollower, nullptr, UpdateFollower},
    {kObjectCarrier, kObjectCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> StorySceneObjects() {
    return kStorySceneObjectEntries;
}

}  // namespace zandow
