#pragma once

#include <cstdint>

#include "fighters/morvath/morvath.h"

// What Morvath's skill actions (500-599) share: the level of a skill, the release point
// that pays for it, the landing rule of the air forms.
namespace morvath {

// The effective level (0-4) of the skill whose level index is `index` (slot + 5 x variant).
int LevelOf(const Morvath& t, int index);
// The release point: 200 spirit (less in a chain) with its recovery held 60 frames, and 50
// of card gauge.
void Release(Morvath& t);
// The air forms' landing rule: before `landingPart` the fighter falls and a landing stops
// it on the floor in that part (true: the frame ends); in it the floor is followed.
bool FallOrLandIn(Morvath& t, std::int16_t landingPart);

}  // namespace morvath
