// The aura 855 of the dash spell 605: it rides with the fighter through the dash (part 0 on
// the body, part 1 above the head) and ends as the dash does; it holds still while the
// fighter is in hit-stop.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_dash_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int16_t kDashPart = 1;  // of the spell
constexpr std::int16_t kAboveHead = 1;

void EnterDashAura(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
}

void UpdateDashAura(Object& o) {
    const Qolbey& owner = o.Owner();
    if (owner.action != kSpellDash || owner.part != kDashPart) {
        Die(o);
        return;
    }
    o.x = owner.x;
    o.y = owner.y;
    if (o.part == kAboveHead) {
        o.x += 61.0f * owner.facing;
        o.y += 232.0f;
    }
    if (owner.hitStop != 0) return;
    StepOrDie(o);
}

constexpr Object::Entry kSpellDashObjectEntries[] = {
    {kObjectDashAura, kObjectDashAura, EnterDashAura, UpdateDashAura},
};

}  // namespace spell_objects_dash_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellDashObjects() {
    return spell_objects_dash_local::kSpellDashObjectEntries;
}

}  // namespace qolbey
