#pragma once

#include <cstdint>

#include "battle/fighter_kit/spell_frame.h"
#include "fighters/morvath/morvath.h"

// What Morvath's spell actions share: the backdrop they keep up, their declaration and the
// steps of their frame.
namespace morvath {

// The spell backdrop, picture 5, kept up with two frames to run.
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {5, 2};

// The spell frame's opening: the floor (ground forms), then the backdrop. False when the
// floor gave way (the fighter fell).
bool OpenSpellFrame(Morvath& t, bool grounded);
// The declaration at (ahead along the facing, up): the freeze, sound 23, effect 115, the
// card spent, the weather told, the forecast advanced.
void Declare(Morvath& t, float ahead, float up);

}  // namespace morvath
