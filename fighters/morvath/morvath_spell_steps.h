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

// The stream spells (601 and 611, 651 and 661 in the air): the clock (counter 0) starts on
// frame 4 of part 0 and then counts every frame, the spread (value 0) widening by 0.5; the
// volley is given the clock each frame. Part 1 holds 60 frames; the air forms land into
// part 3 and fall when their animation reaches it in the air.
void EnterStreamSpell(Morvath& t);
void UpdateStreamSpell(Morvath& t, void (*volley)(Morvath& t, std::int16_t clock));
inline bool IsAirStream(const Morvath& t) {
    return t.action >= 650;
}

}  // namespace morvath
