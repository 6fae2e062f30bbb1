#pragma once

#include <cstdint>

#include "fighters/tavren/tavren.h"

// Small steps Tavren's action programs share.
namespace tavren {

// Part `n` has just begun (tested after the animation step: the animation entered it).
bool PartStarted(const Tavren& t, int n);
// Frame `n` of part `s` on its first tick.
bool FrameStarted(const Tavren& t, int s, int n);
// The live stick or the buffered one points forward / back / down / up.
bool Forward(const Tavren& t);
bool Back(const Tavren& t);
bool Down(const Tavren& t);
bool Up(const Tavren& t);
// The live stick forward along the facing.
bool HoldingForward(const Tavren& t);
// The opponent stands behind the fighter.
bool OpponentBehind(const Tavren& t);

// A battle effect at (x, y), layer 1 unless given, with the fighter's facing unless given.
void Effect(Tavren& t, std::int32_t id, float x, float y);
void Effect(Tavren& t, std::int32_t id, float x, float y, std::int8_t facing, std::int8_t layer);
// An object of the fighter with up to four parameters.
void Spawn(Tavren& t, std::int16_t id, float x, float y, std::int8_t layer,
           std::initializer_list<float> params);
// Dust `id` near the feet, from two draws of the shared generator (the first for height).
void Dust(Tavren& t, std::int32_t id, std::int8_t facing);
// The launch puff: effects 125 and 126 and shared sound 31.
void LaunchPuff(Tavren& t, std::int8_t facing, float x125, float y125, float x126, float y126);
// On the floor, stopped, in the landing action 10.
void Land(Tavren& t);
// y on the floor under the fighter.
void PutOnFloor(Tavren& t);
// vx falls by `step` toward 0 from above, stopping at 0.
void BrakeForward(Tavren& t, float step);
// With momentum, vx falls by `step` and momentum ends once it would go below 0.
void BrakeMomentum(Tavren& t, float step);
// Turns to the opponent by position (kept when level).
void FaceByPosition(Tavren& t);

}  // namespace tavren
