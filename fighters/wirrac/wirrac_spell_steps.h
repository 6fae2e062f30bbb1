#pragma once

#include "fighters/wirrac/wirrac.h"

// The steps Wirrac's spell cards share: the set-up, the declaration and the fall of the
// forms that end in the air.
namespace wirrac {

// Every spell starts standing still with no contact yet; the grab 601, the column 602, the
// beam 604, the crushing fall 605 and the strikes 608 are armed for one hit, 605 and 608
// count from 0, and the beam 604 notes whether a weather held as it began.
void EnterSpell(Wirrac& t);
// The declaration at (dx along the facing, dy up): the opponent frozen 40 frames, shared
// sound 23, effect 115, the card spent, the weather told and the forecast moved on.
void Declare(Wirrac& t, float dx, float dy);
// The fall of a spell's parts 3-4 (gravity as the pattern set it): on the floor, stopped, in
// part 5. True when it landed (the frame's program stops).
bool SpellFallLands(Wirrac& t);

}  // namespace wirrac
