// The objects that show the fighter's state: the guard glow 998, standing before the guard
// until the guard ends, then fading to red.
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int32_t kGuardGlowFade = 10;
constexpr std::uint32_t kGreenAndBlue = 0x0000FFFFu;

void UpdateGuardGlow(Object& o) {
    if (o.part == 0) {
        if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
            o.NextPart();
            o.Owner().guardSparkFlag() = 0;
        }
    } else if (FadeOutDarkening(o, kGuardGlowFade, kGreenAndBlue)) {
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kStateObjectsEntries[] = {
    {::kObjectGuardSpark, ::kObjectGuardSpark, nullptr, UpdateGuardGlow},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> StateObjects() {
    return kStateObjectsEntries;
}

}  // namespace pennoc
