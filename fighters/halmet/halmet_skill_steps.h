#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"

// The frame Halmet's skills share over the kit's skill frame: the card index set at the
// set-up and every frame, the cost at the firing moment, the falls and landings of the air
// forms.
namespace halmet {

// The card index of the skill the fighter is in (slot + 4 x variant).
std::int8_t SkillIndexOf(const Halmet& t);
// The effective level of the skill the fighter is in.
int OwnSkillLevel(const Halmet& t);
// The skill's cost as it fires: 50 card gauge, one spirit orb (regeneration waits 120).
void PaySkill(Halmet& t);
// Velocity kept at a fifth, gravity 0, the slide over (the set-up of most air forms).
void SlowForAirSkill(Halmet& t);
// The ground form's frame after its own steps: the animation ends in the stand, and the
// part 0 flowing into part 1 too when `part1Ends`. True when it ended.
bool StepGroundSkill(Halmet& t, bool part1Ends);
// The air forms' fall in parts 0-1, landing into part 2 from `landingFrom` of each part, the
// fall when the animation flows into 1 or 2, the stand at its end. True when the frame's
// program stops.
bool AirSkillFalls(Halmet& t, std::int16_t landingFrom);
bool StepAirSkill(Halmet& t);

}  // namespace halmet
