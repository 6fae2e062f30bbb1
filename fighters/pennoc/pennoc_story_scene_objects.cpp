// The scripted carrier 999 of scenario event 8. Pennoc's carries nothing: it drops from where
// the fighter boarded it (part 0, slower than the shared drop), lands and reports it
// (`scriptLanded`, part 1), waits for the script's go (`scriptResume`, part 2), takes off (3)
// and flies away (4), ended by its sequence.
#include "battle/object/actions/script_carrier.h"
#include "battle/object/common_object_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using Object = PennocObject;

constexpr ScriptCarrierParts kFallingUnitParts = {-1, 0, 1, 2, 4, false, 0.3f};

void EnterFallingUnit(Object& o) {
    EnterScriptCarrier(o, kFallingUnitParts);
}

void UpdateFallingUnit(Object& o) {
    UpdateScriptCarrier(o, kFallingUnitParts);
}

constexpr Object::Entry kStorySceneObjectEntries[] = {
    {::kObjectScriptCarrier, ::kObjectScriptCarrier, EnterFallingUnit, UpdateFallingUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> StorySceneObjects() {
    return kStorySceneObjectEntries;
}

}  // namespace pennoc
