#pragma once

#include <cstdint>
#include <initializer_list>

#include "fighters/nebbit/nebbit.h"

// The small steps Nebbit's attack files share (the named steps of its action programs).
namespace nebbit {

using fighter_kit::AtFrame;
using fighter_kit::FrameStarted;
using fighter_kit::PartStarted;
using fighter_kit::ReleaseClearsHold;

// A fresh attack: no contact yet, `hits` hits to make.
void Arm(Nebbit& t, std::int8_t hits = 1);
// Stopped unless sliding in with momentum.
void StopUnlessSliding(Nebbit& t);
// A grounded attack's frame start: the floor and the interrupt hook; false when either took
// the fighter out of the attack.
bool GroundGoesOn(Nebbit& t, std::int32_t reason = 0);
// The animation step: when the last part ran out, `end`; when the animation itself moved into
// a later part, `natural` (-1: the later parts play). True when the action changed.
bool StepEnds(Nebbit& t, std::int16_t end, std::int16_t natural = -1);
// The charge check at frame 0:`frame`: with the hold flag still up, the charge effect 62 at
// (dx along the facing, dy up) and the charged part 1. True when it switched.
bool ChargeSwitches(Nebbit& t, std::int16_t frame, float dx, float dy);
// While a contact result stands the action counter counts; past `after` (with hits left) the
// result and the counter go back to 0 and the attack may connect again.
void ReArmAfter(Nebbit& t, std::int16_t after);
// The release of a shot: spirit `spirit` (recovery at least `delay`), card gauge `gauge` and
// the contact mark.
void PayRelease(Nebbit& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge);
// Six sparks 815 thrown out at (dx along the facing, dy up), 60 degrees apart from 30 with a
// random 0-29 more each, at `speed`; those past 180 degrees go behind the fighters.
void SparkRing(Nebbit& t, float dx, float dy, float speed);
// The spark ring at speed 25 and the hand sparks 899 on the fighter in `part`.
void SparkBurst(Nebbit& t, float dx, float dy, float part);
// `count` sparks 815 at (dx along the facing, dy up), `spacing` degrees apart from `start`
// with a random 0..`jitter`-1 more each, at `speed`; those past 180 degrees go behind.
void SparkCircle(Nebbit& t, float dx, float dy, int count, float start, float spacing,
                 std::uint32_t jitter, float speed);
// The lunge's brake from its launch: vx falls by 0.75 a frame down to 1 before frame 12 and
// down to 0 from there.
void BrakeLunge(Nebbit& t);
// The hand sparks 899 in `part` at (dx along the facing, dy up).
void HandSparks(Nebbit& t, float dx, float dy, float part);
// An object of the fighter at (x, y) facing `facing` (the fighter's or the other way).
void SpawnFacing(Nebbit& t, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, std::initializer_list<float> params);
// The layer of a part-2 spark or splash thrown at `angle`: in front up to 180 degrees.
std::int8_t LayerUpTo180(float angle);

}  // namespace nebbit
