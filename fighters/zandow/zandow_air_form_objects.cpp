// The shards 808 and spikes 824 of the air forms 562 and 567. The shared object code has no
// program for these ids, so left to it they would never be released: here they fly on their
// heading from the part they are made in and are released when their part has played out
// or they leave the field. They do not strike.
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;

void EnterAirFormObject(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

void UpdateAirFormObject(Object& o) {
    if (EndedByResult(o) || OutsideWideField(o)) {
        Die(o);
        return;
    }
    Move(o);
    const std::int16_t part = o.part;
    if (StepOrDie(o)) return;
    if (o.part != part) Die(o);
}

constexpr ZandowObject::Entry kZandowAirFormObjects[] = {
    {kObjectAirShard, kObjectAirShard, EnterAirFormObject, UpdateAirFormObject},
    {kObjectAirSpike, kObjectAirSpike, EnterAirFormObject, UpdateAirFormObject},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> AirFormObjects() {
    return kZandowAirFormObjects;
}

}  // namespace zandow
