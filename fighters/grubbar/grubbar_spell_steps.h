#pragma once

#include <cstdint>

#include "battle/fighter_kit/spell_frame.h"
#include "fighters/grubbar/grubbar.h"

// The frame Grubbar's spell cards (600-657) share: the set-up, the grounded frame with the
// backdrop, the declaration and the double ring of orbs two of them throw.
namespace grubbar {

// Every spell's set-up: counted as in contact already, stopped; work counters 1 and 2
// cleared when `clearsCounters`.
void EnterSpell(Grubbar& t, bool clearsCounters);
// Every grounded spell's frame before its timeline: the floor followed and the backdrop
// renewed; false when the floor gave way.
bool SpellFrame(Grubbar& t);
// The declaration with effect 115 at (`ahead` along the facing, `up`).
void Declare(Grubbar& t, float ahead, float up);
// Twelve pairs of orbs `id` at speed `slow` and twelve, turned 15 degrees, at `fast`, each
// with its mirror facing the other way: 48 orbs on a circle of 100 about (x, y + 100).
void DoubleRing(Grubbar& t, std::int16_t id, float slow, float fast);

}  // namespace grubbar
