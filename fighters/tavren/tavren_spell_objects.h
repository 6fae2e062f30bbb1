#pragma once

#include <cmath>
#include <cstdint>

#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_object_kit.h"

// Small steps the spell objects share.
namespace tavren {

// A float converted to an integer toward plus infinity, whatever the thread's rounding
// mode (the conversions the spell objects' colour swings are defined with).
inline std::int32_t ToIntUpward(float value) {
    return static_cast<std::int32_t>(std::ceil(value));
}

// The red and green bytes of the object's colour (alpha and blue kept).
void SetRedGreen(TavrenObject& o, std::int32_t value);
// Fade `step`: released when alpha is below the step (true then), else alpha falls by it;
// with `redGreen` the red and green bytes fall by it as well (the bytes wrap).
bool Fade(TavrenObject& o, std::int32_t step, bool redGreen = false);
// Outside the box (inclusive bounds): released, true then.
bool ReleaseOutside(TavrenObject& o, float left, float right, float bottom, float top);

// The object groups of the spells, each in its own file.
std::span<const TavrenObject::Entry> ExplodingOrbObjects();
std::span<const TavrenObject::Entry> BarrierObjects();
std::span<const TavrenObject::Entry> BeamAndBallObjects();
std::span<const TavrenObject::Entry> ChainOrbObjects();

}  // namespace tavren
