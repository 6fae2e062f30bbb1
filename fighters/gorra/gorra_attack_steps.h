#pragma once

#include <cstdint>

#include "fighters/gorra/gorra.h"

// Steps Gorra's normal attacks share: their set-up, brakes, the charge check of the held
// attacks, the release costs of the shots and their aim.
namespace gorra {

// Contact cleared, one hit left; a sliding fighter keeps its speed, any other stops.
void EnterStrike(Gorra& t);
// vx falls by `step` a frame down to 0; a backward vx is left alone, or (`stopsBackward`)
// becomes 0 as well.
void Friction(Gorra& t, float step, bool stopsBackward = false);
// The charge check at frame 0:`frame`: with the hold flag still up, the charge flash 62 at
// (ahead, up) and the charged part 1; true then (the frame's program stops).
bool ChargeCheck(Gorra& t, int frame, float ahead, float up);
// The shot's price: 200 spirit with a recovery delay of at least `delay`, `gauge` card
// gauge, and the contact mark that lets the input cancel the attack as after a hit.
void PayRelease(Gorra& t, std::int16_t delay, std::int32_t gauge);
// The angle-difference word: minus the angle to the opponent along the facing, in whole
// degrees within `low`..`high`.
void AimClamp(Gorra& t, std::int16_t low, std::int16_t high);
std::int16_t& AngleDifference(Gorra& t);
// The flight speed word of the diving strikes.
float& DiveSpeed(Gorra& t);
// The dive of 307 and 418 on one of its frames: along -20 degrees at the dive speed, which
// then falls by 1.5.
void DiveStep(Gorra& t);
// The re-arm of a multi-hit attack: a contact stands `after` frames, then the attack may
// hit again.
void ReArm(Gorra& t, std::int16_t after);

}  // namespace gorra
