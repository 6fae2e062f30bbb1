// The burst 807 of the line 599. It keeps its place and look; it has no end of its own in
// the line's program, so it ends with the line: once the fighter has left action 599 it dies
// (else the bursts of a line would stay until the fighter's objects are released).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace burst_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int16_t kBurstLine = 599;

void UpdateBurst(Object& o) {
    if (o.Owner().action != kBurstLine) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kBurstObjectsEntries[] = {
    {kObjectBurst, kObjectBurst, nullptr, UpdateBurst},
};

}  // namespace burst_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> BurstObjects() {
    return burst_objects_local::kBurstObjectsEntries;
}

}  // namespace qolbey
