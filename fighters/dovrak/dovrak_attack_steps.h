#pragma once

#include <cstdint>

#include "fighters/dovrak/dovrak.h"

// The small steps Dovrak's attack files share.
namespace dovrak {

using fighter_kit::AtFrame;
using fighter_kit::FrameStarted;
using fighter_kit::PartStarted;
using fighter_kit::ReleaseClearsHold;

// A fresh attack: no contact yet, one hit to make.
void Arm(Dovrak& t);
// Stopped unless sliding in with momentum.
void StopUnlessSliding(Dovrak& t);
// From frame `from` of the part on, vx falls by `step` toward 0.
void BrakeFrom(Dovrak& t, std::int16_t from, float step);
// A grounded attack's frame start: the floor and the interrupt hook; false when either took
// the fighter out of the attack.
bool GroundGoesOn(Dovrak& t, std::int32_t reason = 0);
// The animation step: when the last part ran out, `end`; when the animation itself moved into
// a later part, `natural` (-1: the later parts play). True when the action changed.
bool StepEnds(Dovrak& t, std::int16_t end, std::int16_t natural = -1);
// The hold check: with the hold flag still up, the charge effect 62 at (dx along the facing,
// dy up) and the charged part 1. True when it switched.
bool HoldSwitches(Dovrak& t, float dx, float dy);
// The aim at the opponent, -atan2 of its offset along the facing, within `min`..`max`,
// kept in the fighter's aim slot.
float AimWithin(Dovrak& t, float min, float max);
// The normal attacks' effect 848 on the fighter, starting in `part`.
void SpawnNormalEffect(Dovrak& t, float part);
// A skill's frame start: its card index (the damage's skill level) and, when `grounded`, the
// floor; false when the floor gave way and the fall took over.
bool SkillGoesOn(Dovrak& t, bool grounded);
// The level 0-4 of skill card 100 + `index`.
int CardLevel(const Dovrak& t, int index);
// Eight puffs 810 around the fighter, 45 degrees apart with a random 0-24 more, flying out at
// 30; those heading down go behind the fighters.
void PuffRing(Dovrak& t);
// The skill's cost without its contact: one orb of spirit and card gauge `gauge`.
void PaySkill(Dovrak& t, std::int32_t gauge = 50);
// The fighter's aim slot (its own aimed attacks compute it).
inline float& Aim(Dovrak& t) {
    return t.actionParam2();
}

}  // namespace dovrak
