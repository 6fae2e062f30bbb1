#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/heltor/heltor.h"

// Steps every one of Heltor's skills shares: the level of the running skill, the cost, and
// the air forms' fall with its landing part.
namespace heltor {

// The air forms (the third and fourth ids of a variant) and the C forms of a skill.
bool IsAirForm(std::int16_t action);
bool IsCForm(std::int16_t action);
// The effective level (0-4) of the running skill.
int RunningSkillLevel(const Heltor& t);
// The skill's cost at its release: one orb of spirit and the card gauge.
void PaySkill(Heltor& t);
// The frame's first step: the floor followed on the ground (or in the landing part of an
// air form), then the skill index of the running skill.
void BeginSkill(Heltor& t, bool grounded);
// The air rule: outside `landingPart` the fighter falls by its gravity, and a landing puts
// it on the floor, stopped, in that part (true then: nothing else happens that frame). In
// the landing part the floor is followed.
bool AirSkillLanded(Heltor& t, std::int16_t landingPart);
// The animation step; the skill ends in the stand (true then). For air forms, the animation
// reaching `landingPart` in the air makes the fighter fall (true then too).
bool StepSkillEnds(Heltor& t, std::int16_t landingPart = -1);
// The place at the hand (effect point 2) of the current frame.
fighter_kit::SkillPoint AtHand(const Heltor& t);
// A skill object of Heltor's with its parameters.
void SpawnSkillObject(Heltor& t, std::int16_t id, float x, float y, std::int8_t layer,
                      std::initializer_list<float> params, std::int8_t facing = 0);

}  // namespace heltor
