#pragma once

#include <cstdint>

#include "fighters/ostlin/ostlin_object.h"

// The effect kinds of Ostlin's spell objects (motes, chips, flashes, tumbling and falling
// chips) and the set-ups that make them (a spray, a ring, a shatter). Each Run* returns true
// when the object was removed; the object's own program ends the frame.
namespace ostlin::spell_kinds {

void EnterMote(OstlinObject& o);
bool RunMote(OstlinObject& o);
// Chips and tumbling chips share their set-up; `scaleRange` and `scaleBase` draw the scale.
void EnterChip(OstlinObject& o, std::uint32_t scaleRange = 80, float scaleBase = 0.8f);
bool RunChip(OstlinObject& o);
bool RunFlash(OstlinObject& o);
bool RunTumblingChip(OstlinObject& o, float gravity = 0.2f);
bool RunFallingChip(OstlinObject& o);

// Three chips and a mote of `id`, or six chips around the circle.
void Spray(OstlinObject& o, std::int16_t id);
void Ring(OstlinObject& o, std::int16_t id);
// `count` tumbling chips of the object's own id, and the object is removed.
void ShatterInto(OstlinObject& o, int count);

// Removal outside the spells' wider bounds.
bool OutOfSpellBounds(OstlinObject& o);

}  // namespace ostlin::spell_kinds
