// The mist puffs 817 of the mist travel (part 5), harmless: each fades in over 10 frames,
// spins down and drifts at its speed, then fades out.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace mist_puff_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kMistSkill = 6;
constexpr std::int32_t kFadeInFrames = 10;

void EnterMistPuff(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kMistSkill;
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    SetScale(o, 1.0f + Roll(50) * 0.01f);
    o.values[0] = Roll(10) - 5.0f;
    SetAlpha(o, 0);
}

// False when it faded away.
bool Drift(Object& o) {
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    ScaleUp(o, 0.005f);
    o.params[1] = std::max(o.params[1], 0.0f);
    PolarFromParams(o);
    if (o.partTicks <= kFadeInFrames) {
        const std::int32_t alpha = Alpha(o) + 30;
        SetAlpha(o, alpha > 220 ? 255 : alpha);
        return true;
    }
    return !Fade(o, 5, 5, kAlphaOnly);
}

void UpdateMistPuff(Object& o) {
    if (EndedByResult(o) || !Drift(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kMistPuffEntries[] = {
    {kObjectMistPuff, kObjectMistPuff, EnterMistPuff, UpdateMistPuff},
};

}  // namespace mist_puff_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> MistPuffObjects() {
    return mist_puff_objects_local::kMistPuffEntries;
}

}  // namespace luddra
