/*
 * Motion, spawning and bounds helpers for the object programs; the tests return a bool by which
 * the caller ends its frame or picks its next step.
 */
#include "fighters/orvane/orvane_object_steps.h"

#include "battle/object/actions/object_program_kit.h"

namespace orvane {

void HeadingMotion(OrvaneObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

void SpawnAt(OrvaneObject& o, std::int16_t id, float x, float y, float p0, float p1, float p2,
             std::int8_t layer) {
    object_kit::Spawn(o, id, x, y, o.facing, layer, p0, p1, p2);
}

void SpawnChildAt(OrvaneObject& o, std::int16_t id, float x, float y, float p0, float p1, float p2,
                  std::int8_t layer) {
    object_kit::SpawnChild(o, id, x, y, o.facing, layer, p0, p1, p2);
}

bool Outside(const OrvaneObject& o, float left, float right, float bottom, float top) {
    return o.x > right || o.x < left || o.y > top || o.y < bottom;
}

bool OwnerIn(const OrvaneObject& o, std::int16_t first, std::int16_t last) {
    return o.Owner().action >= first && o.Owner().action <= last;
}

bool CloseUp(OrvaneObject& o) {
    // Starting from a scaleX of 1, the 29th call brings it under 0.01 and ends the object, with
    // scaleY grown by 2.9.
    o.scaleX *= 0.85f;
    o.scaleY += 0.1f;
    if (o.scaleX > 0.01f) return false;
    object_kit::Die(o);
    return true;
}

}  // namespace orvane
