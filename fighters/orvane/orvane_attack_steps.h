#pragma once

#include <cstdint>

#include "fighters/orvane/orvane.h"

// The small steps Orvane's attack files share.
namespace orvane {

// A fresh attack: no contact yet, one hit to make.
void Arm(Orvane& t);
// The dash B and C: a body strike out of the run at 12.5, hovering.
void EnterBodyStrike(Orvane& t);
// Part `part` began by the animation itself (the part before played out): the attack ends
// in `next`. True then.
bool PlayedOutInto(Orvane& t, int part, std::int16_t next);
// The strike effect 848 at the fighter, in part `part` (the owner attacks it rides with).
void StrikeEffect(Orvane& t, std::int8_t layer, float part);
// The aim at the opponent along the facing (up negative), held inside min..max degrees.
float AimAtOpponent(const Orvane& t, float min, float max);
// Spirit and card gauge as a normal's shot fires: `spirit` (regeneration waits `delay`),
// counted as contact.
void PayShot(Orvane& t, std::int32_t delay);

}  // namespace orvane
