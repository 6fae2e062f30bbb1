#pragma once

#include <cstdint>

#include "fighters/wirrac/wirrac.h"

// The small steps Wirrac's attack files share (the named steps of its action programs).
namespace wirrac {

using fighter_kit::AtFrame;
using fighter_kit::FrameStarted;
using fighter_kit::PartStarted;
using fighter_kit::ReleaseClearsHold;

// A fresh attack: no contact yet, `hits` hits to make.
void Arm(Wirrac& t, std::int8_t hits = 1);
// Stopped unless sliding in with momentum.
void StopUnlessSliding(Wirrac& t);
// A grounded attack's frame start: the floor and the interrupt hook (0 standing, 1
// crouching); false when either took the fighter out of the attack.
bool GroundGoesOn(Wirrac& t, std::int32_t reason);
// The animation step: when the last part ran out, `end`; when the animation itself moved into
// a later part, `natural` (-1: the later parts play). True when the action changed.
bool StepEnds(Wirrac& t, std::int16_t end, std::int16_t natural = -1);
// The held-button check at frame 0:`frame`: with the hold flag still up, the charge effect 62
// at `at` and the held part 1. True when it switched (the frame's program stops).
bool HeldSwitches(Wirrac& t, std::int16_t frame, WorldPoint at);
// The same with the effect at the frame's anchor point.
bool HeldSwitches(Wirrac& t, std::int16_t frame);
// The release of a shot: spirit `spirit` (recovery at least `delay`) and card gauge `gauge`.
void PayShot(Wirrac& t, std::int32_t spirit, std::int16_t delay, std::int32_t gauge);
// The ten pairs of ring bullets 801 (a shot and its flash) on a circle of 80 about
// (cx, cy), with sound 1.
void RingOfBullets(Wirrac& t, float cx, float cy);
// The splash 127 at (x, y) facing forward and one facing back, behind the fighters.
void SplashBothWays(Wirrac& t, float x, float y);
// The fall of an air skill's part 0: vy -= gravity; on landing the fighter stops on the
// floor and goes on to its landing part 1. True when it landed (the frame's program stops).
bool AirSkillLanded(Wirrac& t);
// The held aura 848 under the fighter, behind it, as a cast begins.
void HeldAura(Wirrac& t);
// `count` pieces 848 part `part` thrown from (x, y) at `speed`, the k-th heading `spacing` k
// + up to 29; in front of the fighters on the lower half of the circle (headings up to 180),
// behind them above. The last heading is returned.
float ChunkBurst(Wirrac& t, int count, float spacing, float x, float y, float speed, float part);
// The same from `ahead` of the fighter along its facing.
float ChunkBurstAhead(Wirrac& t, int count, float spacing, float ahead, float speed, float part);

}  // namespace wirrac
