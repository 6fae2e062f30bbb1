#pragma once

#include "fighters/luddra/luddra.h"

// The frame the air B shells and air C throws share.
namespace luddra {

// The set-up: no contact yet, no gravity, a fifth of the velocity kept.
void EnterAirShot(Luddra& t);
// Up to the shot's own work: the recovery part 2 follows the floor, the fall goes on and a
// landing in parts 0 and 1 moves to part 2 with the air moves back; then the step. False
// when the frame stops: landed, played out (standing) or a later part reached in the air
// (falling).
bool AirShotGoesOn(Luddra& t);

}  // namespace luddra
