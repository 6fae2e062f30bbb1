#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/fighter_kit/action_steps.h"

class Vindra;

// The steps Vindra's attack files share.
namespace vindra {

// HitResult 0 and `hits` hits left: the attack may connect.
void Arm(Vindra& t, std::int16_t hits);
using fighter_kit::AtFrame;
// Part `n` began through the animation on this frame (tested after the step).
bool Reached(const Vindra& t, int n);
// Asks the next circling blade of skill 510 to launch.
void RequestOrbitLaunch(Vindra& t);
using fighter_kit::ReleaseClearsHold;
using fighter_kit::SpawnAt;
// Battle effect `id` at (dx along the facing, dy up) from the fighter.
void EffectAt(Vindra& t, std::int32_t id, float dx, float dy);
// The C throws' cost: spirit, contact (the throw may be cancelled at once) and card gauge.
void PayForThrow(Vindra& t);
// A skill's C form (the B id + 1, or the air B id + 1), and its air forms (+2, +3).
bool IsSkillCForm(std::int16_t action);
bool IsSkillAirForm(std::int16_t action);
// A skill's cost, once per skill: 200 spirit (recovery waiting 120 frames) and card gauge 50.
void PayForSkill(Vindra& t);
// The skills' flash on the ground ahead (effect 128, behind the fighters).
void SkillFlash(Vindra& t);
// Object `id` on the circle of `radius` around (`cx`, `cy`) at `angle` (positive turning
// down from the facing), with its parameters.
void SpawnOnCircle(Vindra& t, std::int16_t id, float cx, float cy, float radius, float angle,
                   std::initializer_list<float> params);

}  // namespace vindra
