#pragma once

#include <cstdint>

#include "fighters/cradda/cradda.h"
#include "fighters/cradda/cradda_object.h"

// The small steps Cradda's object programs share.
namespace cradda {

// A contact result of 5 ends the object (true then).
bool EndedByClash(CraddaObject& o);
// The owner in a hit reaction (CheckOwnerHit(mode, a, b)): the object ends (true then).
bool EndedByOwnerHit(CraddaObject& o, std::int32_t mode, std::int32_t a, std::int32_t b);
// The velocity from the heading p0 and the speed p1.
void PolarVelocity(CraddaObject& o);
// The move, then the animation step; true when the sequence ran out and the object ended.
bool MoveAndStep(CraddaObject& o);
// A broken shot falling away: down 0.5 a frame more, tumbling 5 degrees a frame about all
// three axes, fading by 10. True when it faded out.
bool TumbleAway(CraddaObject& o);
// A random rotation 0-359.
void RandomRotation(CraddaObject& o);
// A spin from RandomInt(9) - 4 in the first work value.
void RandomSpin(CraddaObject& o);
// Scale 0.75 + 0.1 x RandomInt(5) both ways.
void RandomSmallScale(CraddaObject& o);
// An object of the owner's at (x, y) with three parameters, layer 1 unless given.
void SpawnFrom(CraddaObject& o, std::int16_t id, float x, float y, std::int8_t facing, float p0,
               float p1, float p2, std::int8_t layer = 1);
// The blast's spread (its first value falling from 0.025 to -0.025): wider, flatter and,
// once the value is negative, fading by `fade`, darkening the colour bytes of `darken`
// (object_kit::FadeOutDarkening's mask) as well. False when it faded away.
bool SpreadBlast(CraddaObject& o, std::int32_t fade = 7, std::uint32_t darken = 0);
// The object's parent while it lives (a dead one lingers in the pool until released).
const CharacterObjectExBase* LiveParent(const CraddaObject& o);
// The owner's stance, action and part as the objects read them.
std::int16_t OwnerAction(const CraddaObject& o);
// The owner's frame hand as a stage point.
float OwnerHandX(const CraddaObject& o);
float OwnerHandY(const CraddaObject& o);

}  // namespace cradda
