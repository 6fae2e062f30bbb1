// The mark 863 the hop spell 613 sets: it has no motion of its own and only plays its
// animation where it was set, then ends (without an end it would hold a pool slot for the
// rest of the match).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_hop_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

void EnterHopMark(Object& o) {
    GotoStartPart(o);
}

void UpdateHopMark(Object& o) {
    StepOrDie(o);
}

constexpr Object::Entry kSpellHopObjectEntries[] = {
    {kObjectHopMark, kObjectHopMark, EnterHopMark, UpdateHopMark},
};

}  // namespace spell_objects_hop_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellHopObjects() {
    return spell_objects_hop_local::kSpellHopObjectEntries;
}

}  // namespace qolbey
