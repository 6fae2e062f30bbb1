// The puffs and shots 820 of the A rings and the push skills: a puff (0) drifting flat
// along its heading, a tumbling fragment (1), and the shot (2) that slows to a crawl and
// stops hitting after 60 ticks, going on in its slow part (3).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_puff_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int16_t kPuffPart = 0;
constexpr std::int16_t kFragmentPart = 1;
constexpr std::int16_t kShotPart = 2;
constexpr std::int16_t kEndPart = 4;
constexpr std::int8_t kPuffSkillIndex = 2;

// Alpha at or below `step` ends the object, else it falls by `step`; true when it ended.
bool FadeOrEnd(Object& o, std::int32_t step) {
    if (Alpha(o) <= step) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    return false;
}

void EnterPuff(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kPuffSkillIndex;
    o.values[0] = 5.0f + DrawF(10);
    GotoStartPart(o);
    if (o.part == kFragmentPart) {
        o.rotationX = 50.0f + DrawF(80);
        o.rotationY = static_cast<float>(fighter_kit::RollSigned(80) - 40);
        o.rotationZ = DrawF(360);
    }
    if (o.part == kShotPart) o.hitsLeft = 1;
}

// False when the object ended or its frame ends early.
bool RunPart(Object& o) {
    switch (o.part) {
        case kPuffPart:
            ScaleUp(o, 0.01f);
            if (FadeOrEnd(o, 5)) return false;
            Head(o, o.params[0], o.params[1]);
            o.vy *= 0.25f;
            return true;
        case kFragmentPart:
            o.vx = o.vy = 0.0f;
            o.values[0] = std::max(o.values[0], 0.5f);
            o.rotationZ += o.values[0];
            ScaleUp(o, 0.03f);
            return !FadeOrEnd(o, 10);
        case kShotPart:
            o.CheckGrazed(6);
            if (o.hitsLeft <= 0 || o.partTicks >= 60) {
                o.hitsLeft = 0;
                o.NextPart();
                o.params[1] = 2.0f;
                Head(o, o.params[0], 2.0f);
                return false;
            }
            o.params[1] = std::max(0.95f * o.params[1], 2.0f);
            Head(o, o.params[0], o.params[1]);
            return true;
        default:
            return true;
    }
}

void UpdatePuff(Object& o) {
    if (RemovedByContact(o)) return;
    if (!RunPart(o)) return;
    if (RemovedOutside(o, -100.0f, 1380.0f, -100.0f, 1060.0f)) return;
    if (MoveAndStep(o)) return;
    if (PartJustBegun(o, kFragmentPart) || PartJustBegun(o, kEndPart)) Die(o);
}

constexpr MorvathObject::Entry kMorvathPuffObjects[] = {
    {kObjectPuff, kObjectPuff, EnterPuff, UpdatePuff},
};

}  // namespace morvath_puff_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> PuffObjects() {
    return morvath_puff_objects_local::kMorvathPuffObjects;
}

}  // namespace morvath
