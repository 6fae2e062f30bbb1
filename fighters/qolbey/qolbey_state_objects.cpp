// The objects that show the fighter's state: the guard spark 998, spinning in front of the
// guard until the guard ends, then fading.
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr float kGuardSparkTilt = 60.0f;
constexpr float kGuardSparkSpin = 5.0f;
constexpr std::int32_t kGuardSparkFade = 10;

void EnterGuardSpark(Object& o) {
    o.rotationZ = 0.0f;
    o.rotationY = kGuardSparkTilt;
}

// Part 0 stays before the guarding owner; once the guard is over, part 1 fades.
void UpdateGuardSpark(Object& o) {
    o.rotationZ += kGuardSparkSpin;
    if (o.part == 0) {
        if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
            o.NextPart();
            o.Owner().guardSparkFlag() = 0;
        }
    } else if (o.part == 1 && FadeOut(o, kGuardSparkFade)) {
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kStateObjectsEntries[] = {
    {::kObjectGuardSpark, ::kObjectGuardSpark, EnterGuardSpark, UpdateGuardSpark},
};

}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> StateObjects() {
    return kStateObjectsEntries;
}

}  // namespace qolbey
