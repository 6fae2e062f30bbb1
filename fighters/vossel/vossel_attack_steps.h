#pragma once

#include <cstdint>
#include <initializer_list>

#include "fighters/vossel/vossel.h"

// The small steps Vossel's attack files share (the named steps of its action programs).
namespace vossel {

using fighter_kit::AtFrame;
using fighter_kit::FrameStarted;
using fighter_kit::PartStarted;
using fighter_kit::ReleaseClearsHold;

// A fresh attack: no contact yet, `hits` hits to make.
void Arm(Vossel& t, std::int8_t hits = 1);
// Stopped unless sliding in with momentum.
void StopUnlessSliding(Vossel& t);
// The attack's slide: with momentum vx loses `step` a frame; below 0 it stops and the
// momentum ends.
void Slide(Vossel& t, float step = 0.5f);
// The animation step: when the last part ran out, `end`; when the animation itself moved
// into a later part, `natural` (-1: the later parts play). True when the action changed.
bool StepEnds(Vossel& t, std::int16_t end, std::int16_t natural = -1);
// The charge check at frame `part`:`frame`: with the hold flag still up, the charge effect 62
// at (dx along the facing, dy up) and the next part (or `toPart`). True when it switched.
bool ChargeSwitches(Vossel& t, std::int16_t part, std::int16_t frame, float dx, float dy,
                    std::int16_t toPart = -1);
// An air attack's fall with a landing part: falling, and a landing in the parts before
// `landingPart` stops it there on the floor with its air moves back. True when it landed.
bool FallsIntoLanding(Vossel& t, std::int16_t landingPart);
// Effect 58 on the floor ahead (57 along the facing, behind the fighters) with the sound of
// a slam and the camera shaken by `shake`.
void FloorCrush(Vossel& t, float shake);
// An object of the fighter at (dx along the facing, dy up), in front, with its facing.
void SpawnAhead(Vossel& t, std::int16_t id, float dx, float dy,
                std::initializer_list<float> params);
// The payment of a shot: spirit (recovery at least `delay`), the card gauge and the contact
// mark that lets the attack be cancelled at once.
void PayShot(Vossel& t, std::int16_t delay, std::int32_t gauge);

}  // namespace vossel
