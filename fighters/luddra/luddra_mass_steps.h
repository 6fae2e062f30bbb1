#pragma once

#include <cstdint>

#include "fighters/luddra/luddra_object.h"

// The falling masses' shared steps (luddra_falling_mass_objects.cpp), for the story mass
// 910, which is built like them.
namespace luddra {

// The masses' entry: the mass and rocks (parts 0, 6) armed and launched along their heading,
// the mass with its launch flash; the pieces' spin and size.
void EnterMassPiece(LuddraObject& o);
// The pieces' frame: the launch flash (1), dust (2, 7), debris (3, fading after
// `debrisFadeAfter` frames), sparks (4) and cracks (5, 8, 10). False when it ended.
bool MassPieceGoesOn(LuddraObject& o, std::int32_t debrisFadeAfter);
// One piece of debris (part 3) flung upward at `speedBase` + R(3), within `spread` of it.
void MassDebris(LuddraObject& o, float spread, float speedBase);
// One dust cloud in `part` within `spread` of it, turned at random.
void MassDust(LuddraObject& o, float spread, float part);
// Landing this frame, at least two frames after it was thrown.
bool MassOnFloor(const LuddraObject& o);
// A thrown rock (part 6) once its contacts are counted: spent, it breaks into `debris`
// pieces; it trails dust every 10 frames, falls by `gravity` and breaks on the floor with a
// crack (part 8). False when it ended.
bool MassRockFliesOn(LuddraObject& o, float gravity, int debris);

}  // namespace luddra
