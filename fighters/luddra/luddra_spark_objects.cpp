// The sparks 999 of Luddra's entrances: spinning and drifting upward ever faster, part 0
// (the fans) slowing to 1 and fading after 4 frames, part 1 (the trail) slowing to a stop
// and fading after 1. Other parts (the carrier the scenario boards) only play.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_spark_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

void EnterSpark(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part > 1) return;
    o.rotationZ = Roll(360);
    SetScale(o, 1.0f + Roll(50) * 0.01f);
    o.values[0] = Roll(10) - 5.0f;
}

// False when it faded away.
bool Drift(Object& o) {
    const bool fan = o.part == 0;
    o.rotationZ += o.values[0];
    o.values[1] += 0.1f;
    o.values[0] *= 0.95f;
    ScaleUp(o, 0.005f);
    o.params[1] = std::max(o.params[1] * 0.95f, fan ? 1.0f : 0.0f);
    PolarFromParams(o);
    o.vy += o.values[1];
    if (fan && o.partTicks > 4) return !Fade(o, 3, 3, kAlphaOnly);
    if (!fan && o.partTicks > 1) return !Fade(o, 12, 12, kAlphaOnly);
    return true;
}

void UpdateSpark(Object& o) {
    if (EndedByResult(o)) return;
    if (o.part <= 1) {
        if (!Drift(o)) return;
        Move(o);
    }
    StepOrDie(o);
}

constexpr Object::Entry kSparkEntries[] = {
    {kObjectSpark, kObjectSpark, EnterSpark, UpdateSpark},
};

}  // namespace luddra_spark_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> SparkObjects() {
    return luddra_spark_objects_local::kSparkEntries;
}

}  // namespace luddra
