#pragma once

#include <cstdint>
#include <initializer_list>

#include "fighters/luddra/luddra.h"

// The small steps Luddra's attack files share.
namespace luddra {

// A point at (dx along the facing, dy up) from the fighter.
struct HandPoint {
    float dx, dy;
};

// A fresh attack: no contact yet, one hit to make.
void Arm(Luddra& t);
// An attack out of a dash keeps its speed; any other starts still.
void KeepMomentum(Luddra& t);
// vx falls by `step`; below 0 it stops at 0, clearing the momentum when `clearsMomentum`.
void Brake(Luddra& t, float step, bool clearsMomentum);
// The cost of a shell or throw: `spirit` spent (its regeneration waits `delay`), `gauge`
// card gauge gained.
void SpendShot(Luddra& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge);
// At `frame` of part 0 with the attack's button still held: the held part 1 and the charge
// flash at (dx along the facing, dy up). True then: nothing else runs this frame.
bool EntersHeldPart(Luddra& t, int frame, float dx, float dy);
// Object `id` at (dx along the facing, dy up) from the fighter on `layer`.
void SpawnFrom(Luddra& t, std::int16_t id, float dx, float dy, std::int8_t layer,
               std::initializer_list<float> params);
// Steps; true, in `next`, when the sequence ended or part 1 began by itself (the plain
// version played out: the held part 1 is only ever jumped to).
bool EndsOrPlayedOut(Luddra& t, std::int16_t next);
// The air attacks' fall: vy -= gravity, and a landing into action 10 on the floor with the
// fall stopped (vx kept). True when it landed.
bool AirStrikeLanded(Luddra& t);
// Six objects `id` in part `part` thrown in a ring from `ahead` at the feet, headings 60
// apart from -20 plus a random 0-39, speeds 30-37, in front of the fighter when heading
// upward (the action counter keeps the last one's side, 1 or -1). The last one's heading
// and speed.
struct RingShotEnd {
    float angle, speed;
};
RingShotEnd RingShot(Luddra& t, std::int16_t id, float ahead, float part);
// The ring of rocks 811 from 40 ahead.
void RockRing(Luddra& t, float part);
// The skills' cost: 200 spirit (its regeneration waits 120 frames), then 50 card gauge.
void PaySkill(Luddra& t);
// A mist puff 817 at a random spot about the fighter's body, drifting at `speed` (the
// speed drawn after the spot and heading).
void MistPuff(Luddra& t, float (*speed)());
// The angle toward the opponent's feet along the facing, clamped to `least`..`most`.
float AimAtFeet(const Luddra& t, float least, float most);

}  // namespace luddra
