#pragma once

#include "battle/character/character_ex.h"

// The yellow glow a fighter shows while a timed power of its own lasts: red and green swell
// from 0 to 128 and back every 45 frames (8 degrees a frame of the glow angle, moduleValue)
// over the added tint. A system card's tint (steadyTimer, superModeTimer) and the grey mode
// take precedence.
namespace power_glow {

// One frame of the glow.
void Step(CharacterEx& t);
// The power is over: a tint the glow left (colour mode other than 0 and 1) goes back to
// mode 0, unless a system card's tint runs.
void End(CharacterEx& t);

}  // namespace power_glow
