// The charged shot 813 of the slot 3 skills; built so far: its flare (part 7), which the
// aimed shot 856 of spell 606 also throws. The other parts end at once until their skills
// come.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_charged_shot_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int16_t kFlare = 7;

void Enter(Object& o) {
    GotoStartPart(o);
}

void Update(Object& o) {
    if (EndedByClash(o)) return;
    if (o.part != kFlare || FadeWithGreenAndRed(o, 20, 20)) {
        if (o.part != kFlare) Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kNebbitChargedShotObjects[] = {
    {kObjectChargedShot, kObjectChargedShot, Enter, Update},
};

}  // namespace nebbit_charged_shot_objects_local
using namespace nebbit_charged_shot_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> ChargedShotObjects() {
    return kNebbitChargedShotObjects;
}

}  // namespace nebbit
