#pragma once

#include <cstdint>

#include "fighters/luddra/luddra_object.h"

// The gathering motes (part 1 of the mass 850 and the grab 853): flown in from afar, stuck
// to the big object once near it, falling away and fading once it has gone.
namespace luddra {

// A mote child of `mass` (its own id, part 1) from 960 away at heading `angle`, flying in at
// `speed`, on `layer`.
void SpawnMote(LuddraObject& mass, float angle, float speed, std::int8_t layer);
// A mote's set-up.
void EnterMote(LuddraObject& o);
// A mote's frame; it sticks within `reach` of its parent.
void UpdateMote(LuddraObject& o, float reach);

}  // namespace luddra
