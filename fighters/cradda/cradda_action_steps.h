#pragma once

#include <cstdint>
#include <initializer_list>

#include "fighters/cradda/cradda.h"

// The small steps Cradda's action programs share.
namespace cradda {

using fighter_kit::AtFrame;
using fighter_kit::FrameStarted;
using fighter_kit::PartStarted;
using fighter_kit::ReleaseClearsHold;

// vx moves toward 0 by `step`, stopping at 0.
void Slide(Cradda& t, float step);
// vy -= gravity; on landing: on the floor, stopped, in part `part` (true then).
bool FallInto(Cradda& t, std::int16_t part);
// The animation step; when the sequence ended the fighter goes on in `next` (true then).
bool StepEndsIn(Cradda& t, std::int16_t next);
// The floor step of a skill that lands in its last part `landing`: the parts before `rise` and
// the landing part follow the floor, the parts between fall and land into `landing` (true when
// the tick's program ends there).
bool FloorOrFallInto(Cradda& t, std::int16_t rise, std::int16_t landing);
// The animation step of a skill that lands in part `landing`: the sequence's end stands her up,
// and the landing part begun off the floor (she left an edge) turns into the fall (true then).
bool StepStandsOrFalls(Cradda& t, std::int16_t landing);
// The dash 200 set at its run (part 1) with its launch: sound, speed, contact mark.
void StartDashRun(Cradda& t);
// The dash's launch: own sound 19, walking speed 9 (13 with forward held), contact mark.
void LaunchDash(Cradda& t);
// A fresh attack: no contact yet, `hits` hits to make.
void Arm(Cradda& t, std::int8_t hits = 1);
// Stopped unless sliding in with momentum.
void StopUnlessSliding(Cradda& t);
// The spell's cost of a normal shot: spirit `spirit` (recovery at least `delay`) and card
// gauge `gauge`.
void PayShot(Cradda& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge);
// The skill's cost: spirit 200 (recovery at least 120) and card gauge 50.
void PaySkill(Cradda& t);
// The set-up of the hex skills (the curse shot and the hex spring): skill index `index`, no
// contact, stopped, work counters 1, 2 and 4 at 0, the button held.
void EnterHexSkill(Cradda& t, std::int8_t index);
// While a contact result stands `counter` counts; once it reaches `every` (with hits left) the
// result and the counter go back to 0 and the attack may connect again.
void ReArmEvery(Cradda& t, std::int16_t& counter, std::int16_t every);
// The frame's hand (point 3) as a stage point.
float HandX(const Cradda& t);
float HandY(const Cradda& t);
// An object at (x, y) facing `facing` with up to four parameters.
void SpawnFacing(Cradda& t, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, std::initializer_list<float> params);
// Ten ring drops 820 at the fighter thrown round (36 i + RandomInt(20), 15 + RandomInt(5)),
// behind the fighters where the drop rises.
void RingDrops(Cradda& t);
// Layer -1 for a drop thrown with a positive sine of its angle, 1 otherwise.
std::int8_t LayerBySine(float angle);

}  // namespace cradda
