#pragma once

#include <cstdint>

#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_object.h"

// The small steps Luddra's object programs share.
namespace luddra {

// The colour bytes a fade darkens with the alpha: blue and green (toward red), red and
// green (toward blue), green and blue, or none.
inline constexpr std::uint32_t kFadeToRed = 0x0000FFFFu;
inline constexpr std::uint32_t kFadeToBlue = 0x00FFFF00u;
inline constexpr std::uint32_t kAlphaOnly = 0u;

// A contact result of 5 ends the object at the start of its frame; true then.
bool EndedByResult(LuddraObject& o);
// Gone once its alpha is below `last`, else the alpha and the `channels` lower by `step`.
// True when it was released.
bool Fade(LuddraObject& o, std::int32_t step, std::int32_t last, std::uint32_t channels);
// Outside x -100..1380, y -100..1060.
bool OutOfStage(const LuddraObject& o);
// Out of the stage it ends; then it moves and steps, ending with its sequence. True when
// it was released.
bool StandardTail(LuddraObject& o);
// A new object `id` of the owner's at this object's place and facing, layer 1.
void SpawnHere(LuddraObject& o, std::int16_t id, float p0, float p1, float p2);
// Pulls the owner's opponent `pull` a frame toward the object's x (through the owner's push
// on it, which several objects add to).
void PullTarget(LuddraObject& o, float pull);
// The heading and speed (p0, p1) as the velocity.
void PolarFromParams(LuddraObject& o);
// Moves along its facing with a quarter of its rise: debris skimming the floor.
void DriftFlat(LuddraObject& o);
// Smaller by 0.1 a frame, released at size 0. False once it is gone.
bool ShrinkAway(LuddraObject& o);
// A rock fragment of the rings: a random spin and size on entry; each frame slower by a tenth
// along its heading, fading 10 a frame, skimming. False when it faded away.
void EnterFragment(LuddraObject& o);
bool FlyFragment(LuddraObject& o);
// The pieces of a gathered boulder, the skills' 815 and the story's 940 alike
// (luddra_boulder_objects.cpp). Entry: the spin and size of fragments (4) and dust (5) and
// the gathering sparks' place on the parent (10); false for another part. Each frame: the
// flash (3), fragments (4), dust (5), streak (6), gathering sparks (10) and streaks (11),
// growth flash (12) and ring (13); true for another part, false once gone.
bool EnterBoulderPiece(LuddraObject& o);
bool UpdateBoulderPiece(LuddraObject& o);

}  // namespace luddra
