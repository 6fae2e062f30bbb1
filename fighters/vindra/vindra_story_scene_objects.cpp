// The objects the framework and the scenario give Vindra: the drift particle 980 of the
// scenario's weather event, and the prop 999 of scenario event 8, which carries her along
// (parts 0-2), or drops in, tells the script it landed (`scriptLanded`), waits for the
// script's go (`scriptResume`) and flies off (4-8).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_scene_objects {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

void EnterDrift(Object& o) {
    o.InitDriftParticle();
}

void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

// 999: carrying (0-2), the drop (4), landing (5), the wait (6) and the flight away (8), which
// ends off the stage as the carrying does, since nothing else would end it.
constexpr ScriptCarrierParts kPropParts = {2, 4, 5, 6, 8, true};

void EnterProp(Object& o) {
    EnterScriptCarrier(o, kPropParts);
}

void UpdateProp(Object& o) {
    UpdateScriptCarrier(o, kPropParts);
}

constexpr Object::Entry kStorySceneObjectEntries[] = {
    {kObjectStoryDrift, kObjectStoryDrift, EnterDrift, UpdateDrift},
    {kObjectScriptProp, kObjectScriptProp, EnterProp, UpdateProp},
};

}  // namespace story_scene_objects
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> StorySceneObjects() {
    return story_scene_objects::kStorySceneObjectEntries;
}

}  // namespace vindra
