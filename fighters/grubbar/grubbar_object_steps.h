#pragma once

#include <cstdint>
#include <span>

#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_object.h"

// The small steps Grubbar's object programs share.
namespace grubbar {

// The kind a creation parameter names (its third): also the part the object plays.
int Kind(const GrubbarObject& o);
// A contact result of 5 ends the object (true then).
bool EndedByClash(GrubbarObject& o);
// The owner in a hit reaction (CheckOwnerHit(0, a, b)): the object ends (true then).
bool EndedByOwnerHit(GrubbarObject& o, std::int32_t a, std::int32_t b);
// The velocity from the heading p0 and the live speed p1.
void PolarVelocity(GrubbarObject& o);
// Ends outside x -100..1380 or y -100..1060 (true then); else moves and steps, ending with
// its sequence (true then).
bool BoundMoveAndStep(GrubbarObject& o);
// One animation step of an object that plays one part of its action: it ends when the
// sequence runs on out of that part (or ends); true then.
bool StepWithinPart(GrubbarObject& o);
// The step of one kind of an object whose kind picks its program; true when it ended the
// object.
struct KindStep {
    int kind;
    bool (*step)(GrubbarObject& o);
};
// The step of the object's kind (a kind not listed has none); unless it ended the object, the
// object moves and plays on within its part.
void StepByKind(GrubbarObject& o, std::span<const KindStep> steps);
// A glow riding on its parent (its position plus the parent's velocity); true when it ended
// for want of a parent.
bool RideOnParent(GrubbarObject& o);
// Debris: the spin in the first work value, velocity from the heading, a random size.
void EnterDebris(GrubbarObject& o);
// Debris falling, shrinking and, after part tick `fadeAfter`, fading by 10; true when it
// faded away.
bool StepDebris(GrubbarObject& o, std::int32_t fadeAfter);

}  // namespace grubbar
