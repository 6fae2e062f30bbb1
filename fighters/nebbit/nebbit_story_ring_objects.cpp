// The rings and lines 930 of story cards 12-15: ring shots that fly straight until they hit,
// reach the floor or their fighter is knocked out; a flash; and scattered lines that grow for
// 60 ticks, then strike for 30.
#include <algorithm>
#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_story_ring_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 0 a ring shot, 1 a shot that stopped, 2 a line, 3 its strike, 4 a flash.
constexpr std::int16_t kShot = 0;
constexpr std::int16_t kLine = 2;
constexpr std::int16_t kStrike = 3;
constexpr std::int16_t kFlash = 4;
constexpr int kSoundLineStrikes = 1;

void Enter(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    if (o.part == kShot) o.hitsLeft = 1;
    if (o.part == kLine) {
        o.rotationZ += 90.0f;
        o.hitsLeft = 1;
        o.scaleX = 15.0f;
        o.scaleY = 0.0f;
    }
}

// Thins out and fades; true when it ended.
bool Thin(Object& o) {
    o.scaleY *= 0.98f;
    return FadeWithGreenAndRed(o, 10, 10);
}

// True when the object ended or its frame's program stops there.
bool RunPart(Object& o) {
    switch (o.part) {
        case kShot:
            PolarVelocity(o);
            return FlyStoryShot(o, true);
        case kLine:
            if (o.counters[0] != 0) return Thin(o);
            o.scaleY = std::min(0.25f, o.scaleY + 0.01f);
            if (o.partTicks < 60) return false;
            o.Owner().PlayCharacterSound(kSoundLineStrikes);
            o.NextPart();
            o.hitsLeft = 1;
            o.scaleY = 2.0f;
            return true;
        case kStrike:
            if (o.counters[0] != 0) {
                o.hitsLeft = 0;
                return Thin(o);
            }
            o.CheckGrazed(0);
            o.CheckBulletClash(0);
            if (o.partTicks >= 30) o.counters[0] = 1;
            return false;
        case kFlash:
            ScaleUp(o, 0.5f);
            return o.partTicks >= 10 && FadeWithGreenAndRed(o, 10, 10);
        default:
            ScaleUp(o, 0.05f);
            return false;
    }
}

void Update(Object& o) {
    EndWithOwner(o);
    if (RunPart(o) || StepOrDie(o)) return;
    if (EnteredPart(o, kLine)) Die(o);
}

constexpr Object::Entry kNebbitStoryRingObjects[] = {
    {kObjectStoryRing, kObjectStoryRing, Enter, Update},
};

}  // namespace nebbit_story_ring_objects_local
using namespace nebbit_story_ring_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> StoryRingObjects() {
    return kNebbitStoryRingObjects;
}

}  // namespace nebbit
