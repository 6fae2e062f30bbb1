#pragma once

#include <cstdint>

#include "battle/fighter_kit/spell_frame.h"
#include "fighters/gorra/gorra.h"

// The frame Gorra's spells share.
namespace gorra {

// Picture 2, renewed for two frames on every spell step.
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {2, 2};

// A grounded spell's opening: the floor followed (false when it gave way and the fall took
// over) and the backdrop renewed.
bool GroundSpellGoesOn(Gorra& t);
// The declaration at frame 0:`frame`, effect 115 at (ahead, up).
void DeclareAt(Gorra& t, int frame, float ahead, float up);

}  // namespace gorra
