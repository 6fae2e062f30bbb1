// The spinning bar 823 of the slot 3 skills 570-573: a bar that grows to five times its
// width while it turns and creeps forward, halting 11 ticks after each contact, with end caps
// that ride its ends (throwing sparks and rings) and thin out once it is spent. A bar whose
// fighter is hit is not removed: it stops, can no longer hit, thins out and fades.
#include <algorithm>
#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_bar_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kBarIndex = 11;
// 0 an end cap, 1 a ring, 2 the bar, 3 a spark.
constexpr std::int16_t kCap = 0;
constexpr std::int16_t kRing = 1;
constexpr std::int16_t kBar = 2;
constexpr std::int32_t kLongest = 360;
constexpr float kWidest = 5.0f;
constexpr float kHalfLength = 50.0f;

int Level(const Object& o) {
    return o.Owner().effectiveSkillLevels[kBarIndex];
}

void Enter(Object& o) {
    GotoStartPart(o);
    o.rotationZ = o.Param(0);
    o.skillSlot = kBarIndex;
    if (o.part == kBar) {
        o.scaleX = 0.0f;
        const int level = Level(o);
        o.hitsLeft = static_cast<std::int8_t>(level >= 4 ? 4 : level >= 2 ? 3 : 2);
        SpawnChild(o, kObjectSpinBar, o.x, o.y, o.facing, kLayerFront, 0.0f, 1.0f, kCap);
        SpawnChild(o, kObjectSpinBar, o.x, o.y, o.facing, kLayerFront, 0.0f, -1.0f, kCap);
    } else if (o.part != kCap && o.part != kRing) {
        SetScale(o, 0.75f + DrawF(5) * 0.1f);
    }
}

// The fighter hit, 10 grazes, 360 ticks or the skill started again: the bar can hit no more.
void SpendIfOver(Object& o) {
    if (o.CheckOwnerHit(0, 0, 0)) o.hitsLeft = 0;
    const bool grazedOut = o.CheckGrazed(10);
    const Nebbit& owner = o.Owner();
    const bool restarted =
        owner.action >= 570 && owner.action <= 573 && owner.part == 0 && owner.frame == 0;
    if (grazedOut || o.partTicks >= kLongest || restarted) o.hitsLeft = 0;
}

// True when the object ended or its frame's program stops there.
bool RunBar(Object& o) {
    SpendIfOver(o);
    const int level = Level(o);
    if (o.hitResult != 0) {
        o.CheckBulletClash(level >= 4 ? 3 : level >= 2 ? 2 : 1);
        ++o.counters[0];
        // Halts 11 ticks on a contact, then may connect again from its 20th tick.
        if (o.counters[0] <= 10) return true;
        if (o.hitsLeft > 0 && o.counters[0] >= 20) {
            o.counters[0] = 0;
            o.hitResult = 0;
        }
    }
    if (o.hitsLeft <= 0) {
        o.scaleY *= 0.9f;
        return o.scaleY <= 0.5f && FadeWithGreenAndRed(o, 10, 10);
    }
    o.rotationZ += o.Param(0);
    o.scaleX = std::min(kWidest, o.scaleX + 0.05f);
    const auto half = static_cast<std::int32_t>(kHalfLength * o.scaleX);
    o.SetExtraAttackBox(-half, 10, half, -10, static_cast<std::int16_t>(o.rotationZ), 0, 0);
    o.x += 4.0f * o.facing;
    return false;
}

bool RunPart(Object& o) {
    switch (o.part) {
        case kBar:
            return RunBar(o);
        case kCap:
            // Rides its end of the bar (p1: +1 or -1).
            return EndedByOwnerHit(o, 0, 2, 3) || RunBarCap(o, kObjectSpinBar, false);
        case kRing:
            return RunCapRing(o);
        default:
            return RunShrinkingSpark(o);
    }
}

void Update(Object& o) {
    if (EndedByClash(o) || RunPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kNebbitBarObjects[] = {
    {kObjectSpinBar, kObjectSpinBar, Enter, Update},
};

}  // namespace nebbit_bar_objects_local
using namespace nebbit_bar_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> BarObjects() {
    return kNebbitBarObjects;
}

}  // namespace nebbit
