#pragma once

#include <cstdint>

class VindraObject;

// The steps Vindra's knife objects share.
namespace vindra {

// The contact results that turn a knife away: guarded, lost a clash, grazed, hit without
// stagger, survived a clash.
bool IsTurnedAway(std::int32_t result);
// A trail copy: on its parent (position, facing and rotation) while the parent flies on
// frame 0; it dies once the parent is gone or past frame 0. False when it died.
bool FollowParentOnFrameZero(VindraObject& o);
// A trail copy a step ahead of its parent (the parent's next position, its velocity x along
// its facing), with its facing
// and rotation, while the parent is on frame `parentFrame`; it dies otherwise. False when
// it died.
bool FollowParentAhead(VindraObject& o, std::int16_t parentFrame);
// A hovering knife turned away: no hits left, frame `frame`, sound 3, its trail dropped,
// thrown back slower and up by 5 plus `riseStep` times a draw of 30.
void TurnAwayFromHover(VindraObject& o, std::int16_t frame, float riseStep = 0.05f);
// The knife falls away: the next frame (or frame `frame`), sound 3, the part's time from 0,
// velocity x `vx` and a random rise of 6 to 10, its ribbon trail dropped.
void DropOut(VindraObject& o, float vx, std::int16_t frame = -1);
// Alpha down by `step`; true when it died instead (the result below `floor`).
bool FadeBelow(VindraObject& o, std::int32_t step, std::int32_t floor);
// A knife that lost a clash outright ends at once; true then.
bool EndedByClash(VindraObject& o);
// The angle of the opponent's middle, 100 above its feet, as the object sees it facing (its
// heading when it has no opponent).
float AimAtTarget(const VindraObject& o);
// The knives' area: x -400 to 1680, y -160 to 1000.
bool InsideKnifeArea(const VindraObject& o);

// A knife turned or dropped away: spinning, falling, bouncing at half speed on the floor
// line y 0, and fading from its 30th frame. False when it died.
bool TumbleAway(VindraObject& o);
// The end of a launched knife's frame: it moves, and dies outside the knife area, at the
// end of its chain, or when its animation runs on into part 1.
void MoveAndEndAtPartOne(VindraObject& o);

}  // namespace vindra
