#pragma once

#include <cstddef>
#include <cstdint>

#include "fighters/tavren/tavren_object.h"

// The steps every group of Tavren's objects (skills, spells, story) is written with.
namespace tavren {

// Re-arm after `after`: while a contact result stands, `counter` counts frames; once it
// passes `after` the result and the counter are cleared (true then) and the object may hit
// again.
bool ReArm(TavrenObject& o, std::int32_t after, std::int16_t& counter);
// At least `count` parameters (missing ones 0), so that the programs may write them.
void EnsureParams(TavrenObject& o, std::size_t count);
// One animation step: released when the action ran out or when the animation itself
// moved into part `until` (-1: none). True when released.
bool StepAndRelease(TavrenObject& o, std::int16_t until = -1);

}  // namespace tavren
