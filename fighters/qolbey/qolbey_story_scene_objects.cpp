// The objects of the story's charges and scenes: the charge spark 970 that converges on the
// point it was made about, the drift particle 980 of the particle shower, and the carrier
// 999 of scenario event 8.
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_scene_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int32_t kFadeInStep = 15;
constexpr std::int32_t kFadeOutStep = 5;
constexpr std::int32_t kGoneBelow = 6;

// 970: the centre in `values`[1], [2]; the spin in `values`[0]; `counters`[0] set once it
// has faded in (or its owner was hit).
void EnterChargeSpark(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    SetScale(o, DrawF(15) * 0.1f + 0.5f);
    const WorldPoint centre = EffectPoint(o.Owner());
    o.values[1] = centre.x;
    o.values[2] = centre.y;
    SetAlpha(o, 0);
}

void UpdateChargeSpark(Object& o) {
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.98f);
    o.rotationZ += o.values[0];
    o.x = o.values[1] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[2] + SinDeg(-o.params[0]) * o.params[1];
    if (o.Owner().IsInHitStun()) o.counters[0] = 1;
    if (o.counters[0] == 0) {
        FadeIn(o, kFadeInStep);
    } else {
        if (Alpha(o) < kGoneBelow) {
            Die(o);
            return;
        }
        SetAlpha(o, Alpha(o) - kFadeOutStep);
    }
    StepOrDie(o);
}

void EnterDriftParticle(Object& o) {
    o.InitDriftParticle();
}
void UpdateDrift(Object& o) {
    RunDriftParticle(o);
}

// 999 carries in parts 0 and 1 and leaves the stage from there; part 4 is its launch.
constexpr ScriptCarrierParts kCarrierParts = {1, 4, 5, 6, 7, true};

void EnterCarrier(Object& o) {
    EnterScriptCarrier(o, kCarrierParts);
}
void UpdateCarrier(Object& o) {
    UpdateScriptCarrier(o, kCarrierParts);
}

constexpr QolbeyObject::Entry kStorySceneObjectEntries[] = {
    {kObjectStoryChargeParticle, kObjectStoryChargeParticle, EnterChargeSpark, UpdateChargeSpark},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDriftParticle, UpdateDrift},
    {kObjectScriptCarrier, kObjectScriptCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace story_scene_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> StorySceneObjects() {
    return story_scene_objects_local::kStorySceneObjectEntries;
}

}  // namespace qolbey
