// The objects of Nebbit's skills built so far: the aura 810 of the rush 500 and 501.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_skill_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kRushIndex = 0;

void EnterRushAura(Object& o) {
    o.skillSlot = kRushIndex;
    o.scaleX = 2.0f;
    o.scaleY = 0.75f;
}

// Rides ahead of the rushing fighter, freezing with it in hit-stop, and flashes out as the
// rush reaches its recovery.
void UpdateRushAura(Object& o) {
    if (EndedByClash(o)) return;
    const Nebbit& owner = o.Owner();
    if (owner.action != 500 && owner.action != 501) {
        Die(o);
        return;
    }
    o.FollowOwner(130, 125);
    if (o.part == 1 && owner.frame >= 13) {
        o.GotoPart(2);
        return;
    }
    if (o.part <= 1 && owner.hitStop > 0) return;
    StepOrDie(o);
}

constexpr Object::Entry kNebbitSkillObjects[] = {
    {kObjectRushAura, kObjectRushAura, EnterRushAura, UpdateRushAura},
};

}  // namespace nebbit_skill_objects_local
using namespace nebbit_skill_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SkillObjects() {
    return kNebbitSkillObjects;
}

}  // namespace nebbit
