// The burst 807 of the line 599: the shared burst, which ends with the line.
#include "fighters/common/burst_line.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_object.h"

namespace {
namespace burst_objects_local {

constexpr VindraObject::Entry kBurstObjects[] = {
    burst_line::BurstEntry<VindraObject>(),
};

}  // namespace burst_objects_local
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> BurstObjects() {
    return burst_objects_local::kBurstObjects;
}

}  // namespace vindra
