// The spark 807 of action 599. It has no program of its own in the text and the common
// object code does nothing for it, which would leave every spark on the stage for ever: it
// flies at (p0, p1) and ends with its animation or off the stage.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_row_spark_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

void Enter(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
}

void Update(Object& o) {
    PolarVelocity(o);
    if (EndedOffStage(o)) return;
    MoveAndStep(o);
}

constexpr Object::Entry kNebbitRowSparkObjects[] = {
    {kObjectRowSpark, kObjectRowSpark, Enter, Update},
};

}  // namespace nebbit_row_spark_objects_local
using namespace nebbit_row_spark_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> RowSparkObjects() {
    return kNebbitRowSparkObjects;
}

}  // namespace nebbit
