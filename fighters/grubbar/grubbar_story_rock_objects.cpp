// The rocks 920 that the wall charge and the high leap throw: each flies straight until the
// boss is hit, it has hit, or it leaves the stage or reaches the floor; then it shatters.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/grubbar/grubbar_object_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_rock_local {

using namespace grubbar;
using namespace object_kit;
using Object = GrubbarObject;

constexpr std::int16_t kShatterEnd = 2;

void EnterThrownRock(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    if (Kind(o) != 0) return;
    o.hitsLeft = 1;
    PolarVelocity(o);
    SetScale(o, DrawF(50) * 0.01f + 0.75f);
}

bool Flies(const Object& o) {
    const bool inside = o.x >= -100.0f && o.x <= 1380.0f && o.y <= 1000.0f && o.y > FloorUnder(o);
    return inside && o.hitsLeft > 0 && !o.Owner().IsInHitStun();
}

void UpdateThrownRock(Object& o) {
    if (o.part == 0) {
        if (!Flies(o)) {
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.NextPart();
            return;
        }
        Move(o);
    }
    StepAndRelease(o, kShatterEnd);
}

constexpr Object::Entry kStoryRockEntries[] = {
    {kObjectThrownRock, kObjectThrownRock, EnterThrownRock, UpdateThrownRock},
};

}  // namespace grubbar_story_rock_local
using namespace grubbar_story_rock_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> StoryRockObjects() {
    return kStoryRockEntries;
}

}  // namespace grubbar
