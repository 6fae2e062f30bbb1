// The objects of Vossel's scenes: the falling spread shot 809 of the entrance 780, which
// flies as the spread shot 802 and bursts where it reaches the floor, and the carrier 999
// that drags the fighter along for the scenario (carrying in parts 0 and 1).
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/actions/script_carrier.h"
#include "battle/object/common_object_ids.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_scene_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

constexpr int kSoundImpact = 11;
// The pieces of an impact on the floor (the skills of slot 540 bring their program).
constexpr std::int16_t kObjectImpact = 821;
constexpr std::int32_t kBurstShots = 8;

// Where the shot reaches the floor: the impact's two rings and eight pieces flung out, each
// facing the way its angle points; made only once their program exists.
void BurstOnTheFloor(Object& o) {
    o.Owner().PlayCharacterSound(kSoundImpact);
    ShakeCamera(10.0f);
    if (!VosselObject::Actions().Find(kObjectImpact)) return;
    const float floor = object_kit::FloorUnder(o);
    object_kit::Spawn(o, kObjectImpact, o.x, floor, o.facing, kLayerFront, 0.0f, 0.0f, 7.0f);
    object_kit::Spawn(o, kObjectImpact, o.x, floor, o.facing, kLayerFront, 0.0f, 0.0f, 8.0f);
    for (int k = 0; k < kBurstShots; ++k) {
        const float angle = 45.0f * static_cast<float>(k) + DrawF(20);
        const float speed = DrawF(5) + 15.0f;
        const std::int8_t facing = SinDeg(angle) < 0.0f ? -1 : 1;
        object_kit::Spawn(o, kObjectImpact, o.x, floor, facing, kLayerFront, angle, speed, 9.0f);
    }
}

void UpdateFallingShot(Object& o) {
    UpdateSpreadShot(o);
    if (o.alive == 0 || o.part != 0 || o.y > object_kit::FloorUnder(o)) return;
    BurstOnTheFloor(o);
    object_kit::Die(o);
}

// 999 carries in parts 0 and 1 and takes off as part 1 begins; no scene drops it.
constexpr ScriptCarrierParts kCarrierParts = {1, 4, 5, 6, 7, true};

void EnterCarrier(Object& o) {
    EnterScriptCarrier(o, kCarrierParts);
}
void UpdateCarrier(Object& o) {
    UpdateScriptCarrier(o, kCarrierParts);
}

constexpr Object::Entry kVosselStorySceneObjects[] = {
    {kObjectFallingShot, kObjectFallingShot, EnterSpreadShot, UpdateFallingShot},
    {kObjectScriptCarrier, kObjectScriptCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace vossel_story_scene_objects_local
using namespace vossel_story_scene_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> StorySceneObjects() {
    return kVosselStorySceneObjects;
}

}  // namespace vossel
