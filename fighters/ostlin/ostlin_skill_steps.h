#pragma once

#include <cstdint>

class Ostlin;

// The steps Ostlin's skills (500-573) share on top of the framework's skill frame.
namespace ostlin {

// The running skill's card index (slot + 4 x variant) and its effective level 0-4.
std::int8_t SkillIndex(const Ostlin& t);
int Level(const Ostlin& t);
// The set-up every skill starts with: the card index, no contact, the motion stopped unless
// `keepMotion`.
void EnterSkill(Ostlin& t, bool keepMotion = false);
// The first step of every frame: the card index again, the floor when `grounded`.
void BeginSkill(Ostlin& t, bool grounded);
// The skill's own button (B or C) is up; the hold flag follows it.
bool SkillButtonUp(Ostlin& t);
// The other of B and C is held.
bool OtherButtonHeld(const Ostlin& t);
// The cost of a skill as it commits: 200 spirit (regeneration waits 120) and 50 card gauge.
void Spend(Ostlin& t);
// Air skills: in `landingPart` the floor is followed; elsewhere gravity, and a landing puts
// the fighter on the floor in `landingPart`. True when it landed this frame.
bool AirSkillFalls(Ostlin& t, int landingPart);
// vx moves by `step` toward `limit` and stops there.
void ApproachVx(Ostlin& t, float step, float limit);

}  // namespace ostlin
