#pragma once

#include <cstdint>

#include "fighters/vossel/vossel.h"
#include "fighters/vossel/vossel_object.h"

// The small steps Vossel's object programs share.
namespace vossel {

// A contact result of 5 (lost to a clash) ends the object (true then).
bool EndedByClash(VosselObject& o);
// The owner in a hit reaction (50-149): `a` effects 200 and `b` effects 201 where the object
// was, and the object ends (true then).
bool EndedByOwnerHit(VosselObject& o, std::int32_t a, std::int32_t b);
// Outside x `left`..`right` or y `bottom`..`top`: the object ends (true then).
bool EndedOutside(VosselObject& o, float left, float right, float bottom, float top);
// The velocity from the heading p0 and the speed p1.
void PolarVelocity(VosselObject& o);
// Alpha falls by `step`; when it would drop below `step` the object ends (true then).
bool Fade(VosselObject& o, std::int32_t step);
// Fade, with the blue and green bytes falling by `step` too (the red stays).
bool TintFade(VosselObject& o, std::int32_t step);
// The parent is gone or has died.
bool ParentGone(const VosselObject& o);
// The plain move and the animation step; true when the sequence ran out and the object ended.
bool MoveAndStep(VosselObject& o);
// A pulse ring on its parent (800's parts 2-3, 801's part 2): grows by its step (the first
// work value, from 0.1) which shrinks by `shrink`, fades by 8 and starts over at full alpha;
// ends with the parent gone or past part 0. True when it ended.
bool RunPulseRing(VosselObject& o, float shrink);
// A beam let go of: it hits no more and narrows by 0.85 a frame, ending at 0.01 (true then).
bool NarrowsAway(VosselObject& o);
// A beam's animation step, then its sprite cut to `length` of its texture from `offset`
// (the texture scrolls along the beam drawn at its full length). True when it ended.
bool StepBeam(VosselObject& o, float offset, float length);
// A spark thrown off its parent (the great fireballs' part 2): at the angle p0 and a distance
// (the first work value) that grows by p1, p1 slowing by 0.96; it shrinks and fades by 10
// with green and red. True when it ended.
bool RunSparkOffParent(VosselObject& o);
// The owner's push on its opponent this frame draws the opponent toward this object with
// `strength` (the push goes along the opponent's facing, so it is turned for an object
// behind it).
void DrawOpponentIn(VosselObject& o, float strength);
// The mask cut from object 995 on the ground line under the object (great fireballs drawn
// only above the floor), 20 times its size.
void PutGroundMask(VosselObject& o);
// The mask kept under the object's x.
void MaskFollows(VosselObject& o);
// The pieces the skill orbs 820 and 821 share. Set-up of a ring (part 4: its growth step
// and size) and of a spark on the parent's circle (parts 5 and 6); false for other parts.
bool EnterOrbPiece(VosselObject& o);
// One frame of those pieces: the ring grows by p1 times its slowing step and fades by 5;
// the spark is drawn in to its parent on a shrinking circle (part 5 fading from tick 20,
// part 6 once within 100) and ends without it. False for other parts; otherwise the
// animation has stepped too.
bool RunOrbPiece(VosselObject& o);
// A ring that widens by p1 times its step (the first value), the step slowing by 0.95, and
// fades by 5. True when it ended.
bool RunWideningRing(VosselObject& o);
// A skill orb let go of by its fighter: it hurts no more, shrinks by 0.9 a frame and fades by
// 10, then steps its animation.
void RunFadingOrb(VosselObject& o);
// At the angle p0 and the radius p1 on the parent's circle (x along the facing).
void PlaceOnParentCircle(VosselObject& o);
// The spread shot 802's set-up and frame (vossel_shot_objects.cpp), which the story
// entrance's falling shot 809 flies by.
void EnterSpreadShot(VosselObject& o);
void UpdateSpreadShot(VosselObject& o);
// The second orb 821's ground glow and eight ground sparks at this object's x on `floor`
// (vossel_second_orb_objects.cpp): the sparks 45 degrees apart plus up to 19, at `leastSpeed`
// plus up to 4; those thrown upward are drawn behind the fighters. The sky beam's ground
// flames throw them too.
void SpawnGroundSparks(VosselObject& o, float floor, float leastSpeed);
// An object of the owner's at this object's place and facing, in front.
void SpawnHere(VosselObject& o, std::int16_t id, float p0, float p1, float p2);

}  // namespace vossel
