#pragma once

#include <cstdint>

#include "fighters/gorra/gorra_object.h"

// The idioms Gorra's objects are written in, beyond the shared object kit.
namespace gorra {

// The parameter the programs read and write: p0 the heading, p1 the speed, p2 the part.
float& Param(GorraObject& o, int index);
// Set-up shared by most objects: the hits it may deal, its heading shown, the part it
// starts in (p2).
void EnterShot(GorraObject& o, std::int8_t hits);
// Hit result 5 (cancelled by a clash the framework decided): removed; true then.
bool Cancelled(GorraObject& o);
// The owner in a hit reaction: `a` effects 200 and `b` effects 201, removed; true then.
bool OwnerHitEnds(GorraObject& o, std::int32_t a, std::int32_t b);
// Removed outside x -100..1380, y -160..1000; true then.
bool OffStage(GorraObject& o);
// Removed once alpha is at most `step`, else fades by it; true when removed.
bool FadeStrict(GorraObject& o, std::int32_t step);
// SetVelocityPolar with (p0, p1), then the move.
void PolarStep(GorraObject& o);
// The hit hold: a contact stands `ticks` ticks, then the object may hit again (with one
// more hit when `rearm`).
void HitHold(GorraObject& o, std::int16_t ticks, bool rearm);
// A copy of the object in its fading part 2, left where it is.
void TrailCopy(GorraObject& o);
// Debris (820's and 853's parts 2 and 3): a random size and tilt on entry (drawn in that
// order); spinning and swelling by its spin word as it fades, true when it faded out.
void TiltDebris(GorraObject& o);
bool SpinDebris(GorraObject& o);
// A spark 857 thrown off somewhere about the object (the aura's, the streaks').
void ThrowSpark(GorraObject& o);
// The seekers (825, and the spell's 858): part 0 closes 1/32 of the way to (p0, p1) each
// tick, a seeker struck down (HP below 0) drops into part 2 at rest, and after 120 ticks it
// dives through into part 1; true when it changed part (the update stops). Part 2 falls
// away; true when it left the stage and was removed.
bool SeekerClosesIn(GorraObject& o);
bool SeekerFallsAway(GorraObject& o);

}  // namespace gorra
