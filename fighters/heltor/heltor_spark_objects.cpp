// The spark 848 that the attacks scatter in rings: it flies flat, slows, spins and fades;
// its animation pauses with its owner's hit-stop, its motion does not.
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"

namespace {

using namespace heltor;
using namespace object_kit;

void EnterSpark(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    o.values[1] = RandomInt(100) <= 49 ? 1.0f : -1.0f;
}

void UpdateSpark(HeltorObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.vy *= 0.2f;
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    o.rotationZ += o.values[1];
    ScaleUp(o, 0.02f);
    if (Alpha(o) <= 5) {
        Die(o);
        return;
    }
    SetAlpha(o, Alpha(o) - 5);
    Move(o);
    if (o.Owner().hitStop == 0) StepOrDie(o);
}

constexpr HeltorObject::Entry kSparkObjectEntries[] = {
    {kObjectSpark, kObjectSpark, EnterSpark, UpdateSpark},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> SparkObjects() {
    return kSparkObjectEntries;
}

}  // namespace heltor
