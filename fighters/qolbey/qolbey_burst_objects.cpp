// The burst 807 of the line 599: the shared burst, which ends with the line.
#include "fighters/common/burst_line.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace burst_objects_local {

constexpr QolbeyObject::Entry kBurstObjectsEntries[] = {
    burst_line::BurstEntry<QolbeyObject>(),
};

}  // namespace burst_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> BurstObjects() {
    return burst_objects_local::kBurstObjectsEntries;
}

}  // namespace qolbey
