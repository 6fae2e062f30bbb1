#pragma once

#include <span>

#include "fighters/heltor/heltor.h"

// The groups of Heltor's spell-card actions, each in its own file; SpellActions joins them
// for the fighter's action table.
namespace heltor {

// 600, 601, 602 and 651 (heltor_spells_star.cpp).
std::span<const Heltor::Entry> StarSpells();
// 603-607 (heltor_spells_ground.cpp).
std::span<const Heltor::Entry> GroundSpells();
// 608, 610 and 611 (heltor_spells_beams.cpp).
std::span<const Heltor::Entry> BeamSpells();
// 612, 613, the set-ups of 615 and 619, and the system cards' 695 and 696
// (heltor_spells_bombs.cpp).
std::span<const Heltor::Entry> BombSpells();

}  // namespace heltor
