#pragma once

#include <span>

#include "fighters/heltor/heltor_object.h"

// The groups of Heltor's spell objects 850-863, each in its own file; SpellObjects joins them
// for the object table.
namespace heltor {

// 850-852 (heltor_spell_objects_star.cpp).
std::span<const HeltorObject::Entry> StarSpellObjects();
// 853 and 863 (heltor_spell_objects_bombs.cpp).
std::span<const HeltorObject::Entry> BombSpellObjects();
// 854 and 855 (heltor_spell_objects_pillars.cpp).
std::span<const HeltorObject::Entry> PillarSpellObjects();
// 856, 857 and 859 (heltor_spell_objects_orbs.cpp).
std::span<const HeltorObject::Entry> OrbSpellObjects();
// 860 (heltor_spell_objects_rainbow.cpp).
std::span<const HeltorObject::Entry> RainbowSpellObjects();

}  // namespace heltor
