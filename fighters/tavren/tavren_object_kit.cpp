/*
 * Helpers that let an object hit repeatedly, pad its parameter list, and step its animation or
 * release it.
 */
#include "fighters/tavren/tavren_object_kit.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace tavren {

bool ReArm(TavrenObject& o, std::int32_t after, std::int16_t& counter) {
    if (o.hitResult == 0) return false;
    // With `after` 3, counts 1 to 3 return false and the fourth frame re-arms.
    if (++counter <= after) return false;
    counter = 0;
    o.hitResult = 0;
    return true;
}

void EnsureParams(TavrenObject& o, std::size_t count) {
    if (o.params.size() < count) o.params.resize(count, 0.0f);
}

bool StepAndRelease(TavrenObject& o, std::int16_t until) {
    if (object_kit::StepOrDie(o)) return true;
    if (until >= 0 && object_kit::PartJustBegun(o, until)) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

}  // namespace tavren
