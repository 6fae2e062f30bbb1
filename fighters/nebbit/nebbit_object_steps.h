#pragma once

#include <cstdint>

#include "fighters/nebbit/nebbit.h"
#include "fighters/nebbit/nebbit_object.h"

// The small steps Nebbit's object programs share.
namespace nebbit {

// A contact result of 5 ends the object at the start of its frame (true then).
bool EndedByClash(NebbitObject& o);
// The owner in a hit reaction (mode 0: 50-149, mode 1: 71-149): `a` effects 200 and `b`
// effects 201 where the object was, and the object ends (true then).
bool EndedByOwnerHit(NebbitObject& o, std::int32_t mode, std::int32_t a, std::int32_t b);
// Outside x -100..1380 or y -100..1060: the object ends (true then).
bool EndedOffStage(NebbitObject& o);
// The velocity from the heading p0 and the speed p1.
void PolarVelocity(NebbitObject& o);
// Alpha falls by `step`; below `limit` the object ends (true then).
bool Fade(NebbitObject& o, std::int32_t step, std::int32_t limit);
// Alpha, green and red fall by `step`; alpha below `limit` ends the object (true then).
bool FadeWithGreenAndRed(NebbitObject& o, std::int32_t step, std::int32_t limit);
// A random spin direction, +1 or -1, kept in the second work value.
void PickSpinSide(NebbitObject& o);
inline void SpinBySide(NebbitObject& o) {
    o.rotationZ += o.values[1];
}
// x along the facing scaled by `fx`, y scaled by `fy`.
inline void MoveScaled(NebbitObject& o, float fx, float fy) {
    o.x += o.facing * o.vx * fx;
    o.y += o.vy * fy;
}
// After the step: the animation itself has just entered part `n`.
bool EnteredPart(const NebbitObject& o, std::int16_t n);
// The move step and the step animation that end most frames; true when the object ended
// (the sequence ran out).
bool MoveAndStep(NebbitObject& o);
// The sinking spark of the strikes from above: flies at (p0, p1), p1 slowing by 0.9 to 0.5,
// sinking at a fifth of its speed, shrinking, and fading from its 12th frame; true when it
// ended.
bool RunSinkingSpark(NebbitObject& o);
// Rides one end of the turning bar `bar`: `side` (+1 or -1) times half its length (50 by its
// scale x) along its rotation.
void RideBarEnd(NebbitObject& o, const CharacterObjectExBase& bar, float side);
// An end cap riding its turning bar (the parent): grows; every 60 ticks a ring (part 1 of
// `id`) and, while the bar can hit, a spark (part 3) every 5 ticks and, with `mines`, a mine
// (part 7) across the bar every 10. Once the bar is gone or spent it shrinks and fades; true
// when it ended.
bool RunBarCap(NebbitObject& o, std::int16_t id, bool mines);
// A cap's ring: on its parent, growing and fading from its 15th tick; true when it ended.
bool RunCapRing(NebbitObject& o);
// A spark slowing by 0.9 and shrinking, fading from its 25th tick; true when it ended.
bool RunShrinkingSpark(NebbitObject& o);
// The story objects' ending state (the first work counter): set once the owner is knocked out.
void EndWithOwner(NebbitObject& o);
// A glow at the fighter's (dx along its facing, dy up) while it is in `action`; once it left
// (the first work counter 1) it shrinks and fades. True when it ended.
bool RunStoryGlow(NebbitObject& o, std::int16_t action, std::int32_t dx, std::int32_t dy);
// A story shot under way (its velocity set): ends off stage; moves while it has no contact,
// is not ending and, when `floorStops`, stays above y 0; otherwise it stops into its next
// part at a random turn. True when the frame's program stops.
bool FlyStoryShot(NebbitObject& o, bool floorStops);
// The set-up of the fields 859 and 920 (object `id`), whose parts are laid out alike: 1 the
// veil, 2 the core (with its floor shadow 3, ring 5, flash 6 and halo 9 as children), 4 a
// spark, 7 a shot.
void EnterFieldPart(NebbitObject& o, std::int16_t id);
// An object of the owner's at this object's place and facing on the front layer.
void SpawnHere(NebbitObject& o, std::int16_t id, float p0, float p1, float p2);

}  // namespace nebbit

namespace nebbit {

// With a ribbon trail: its recording flag and the points it sheds a frame.
void SetTrailMode(NebbitObject& o, std::uint8_t record, std::int8_t drop);
// A trail carrier whose shot is gone: hidden, its trail no longer recording and shrinking
// while its alpha (the first work counter, from 255) falls by 5 a frame; true once it ended.
bool FadeOrphanedTrail(NebbitObject& o);

}  // namespace nebbit
