// The objects that show the fighter's state: the guard spark (998).
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

// 998: part 0 stays in front of the guarding owner; once the guard ends it lets the owner
// spark again and fades in part 1.
constexpr std::int32_t kSparkFade = 10;

void UpdateGuardSpark(Object& o) {
    if (o.part == 0 && !FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
        o.NextPart();
        o.Owner().guardSparkFlag() = 0;
    }
    if (o.part == 1 && FadeBelow(o, kSparkFade, kSparkFade)) return;
    StepOrDie(o);
}

constexpr VindraObject::Entry kStateObjects[] = {
    {kObjectGuardSpark, kObjectGuardSpark, nullptr, UpdateGuardSpark},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> StateObjects() {
    return kStateObjects;
}

}  // namespace vindra
