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

// 999: carrying (0) and flying off (1), the drop (2), landing (3), the wait (4), the take-off
// (5) and the flight away (6), which ends off the stage as the first flight does, since
// nothing else would end it.
constexpr ScriptCarrierParts kCarrierParts = {1, 2, 3, 4, 6, true};

void EnterCarrier(Object& o) {
    EnterScriptCarrier(o, kCarrierParts);
}

void UpdateCarrier(Object& o) {
    UpdateScriptCarrier(o, kCarrierParts);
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
