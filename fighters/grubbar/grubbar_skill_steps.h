#pragma once

#include <cstdint>

#include "fighters/grubbar/grubbar.h"

// The frames Grubbar's skills (500-599) share: the ground frame and the air frame of the
// forms that also fire in the air, their set-ups and the cost each skill pays once.
namespace grubbar {

// The effective level of skill card 100 + `cardIndex` (0: not learned).
int CardLevel(const Grubbar& t, int cardIndex);

// The set-up of the shots of cards 100, 104 and 108: stopped, no slide, the clock (work
// counter 1) 0, counted as connected from the start.
void EnterGroundShot(Grubbar& t);
// Their air forms: hanging with a fifth of the motion kept, no slide, the clock 0, counted as
// connected from the start.
void EnterAirShot(Grubbar& t);

// A ground skill's frame up to its timeline: the floor followed, the skill index set, the
// animation stepped (its end stands the boss); the natural start of part `endingPart` (-1:
// none) also stands it. False when the frame ends there.
bool GroundSkillGoesOn(Grubbar& t, int endingPart);
// An air form's frame up to its timeline: the landing part 2 follows the floor; parts 0 and 1
// fall by the gravity in force and land into part 2 once `landingFrom` allows (the boss's
// frame index in part 0; part 1 always); the animation's end stands the boss, and running on
// into part 1 or 2 drops it into the fall 9 with the gravity then in force. False when the
// frame ends there.
bool AirSkillGoesOn(Grubbar& t, int landingFrom);

// The skill's cost, once: card gauge 50 and 200 spirit (recovery held off 120 frames).
void PaySkill(Grubbar& t);

}  // namespace grubbar
