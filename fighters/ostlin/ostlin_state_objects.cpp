// The objects that show the fighter's state: the guard spark (998).
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {

using namespace ostlin;
using namespace object_kit;
using Object = OstlinObject;

// 998: part 0 stays in front of the guarding owner; once the guard ends it lets the owner
// spark again and drifts up in part 1, shrinking and fading.
constexpr float kSparkRise = 0.2f;
constexpr float kSparkShrink = 0.99f;
constexpr std::int32_t kSparkFade = 10;

void UpdateGuardSpark(Object& o) {
    if (o.part == 0 && !FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
        o.NextPart();
        o.Owner().guardSparkFlag() = 0;
    }
    if (o.part == 1) {
        o.vy -= kSparkRise;
        ScaleBy(o, kSparkShrink);
        if (FadeOut(o, kSparkFade)) return;
        o.y += o.vy;
    }
    StepOrDie(o);
}

constexpr OstlinObject::Entry kStateObjects[] = {
    {kObjectGuardSpark, kObjectGuardSpark, nullptr, UpdateGuardSpark},
};

}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> StateObjects() {
    return kStateObjects;
}

}  // namespace ostlin
