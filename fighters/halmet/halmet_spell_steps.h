#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"

// The frame Halmet's spells share over the kit's spell frame: the backdrop (picture 2,
// renewed for 2 frames every frame), the declaration with its effect at a point, and the
// spiral pattern two of the spells fire.
namespace halmet {

inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {2, 2};

// The set-up of most spells: counted as contact, stopped, the first counters 0.
void EnterSpell(Halmet& t);
// The backdrop of the frame, then (`grounded`) the floor; true when the floor gave way.
bool BeginSpellFrame(Halmet& t, bool grounded);
// The declaration with effect 115 at (x + ahead along the facing, y + up).
void Declare(Halmet& t, float ahead, float up);
// Twelve pairs of objects `id` 100 around a point 100 above the fighter, mirrored to both
// sides, 30 degrees apart: {a, slow, 0} and, 15 degrees on, {a + 15, fast, 2}.
void FireSpiral(Halmet& t, std::int16_t id, float slow, float fast);
// Objects `id` on a ring of 100 around a point 100 above the fighter, 30 degrees apart.
void FireRing(Halmet& t, std::int16_t id, int count, float speed, float part);

}  // namespace halmet
