#pragma once

#include <cstdint>

#include "fighters/luddra/luddra.h"

// The steps of Luddra's grabs that carry the opponent: holding it at a place beside the
// fighter, the camera lock while it is carried and the spin over the head.
namespace luddra {

// The attack connected, with or without a reaction (hit result 1 or 7).
bool Caught(const Luddra& t);
// The opponent at (dx along the facing, dy up) from the fighter, both plus the fighter's
// velocity, turned by `rotation` in the first frame of `action`.
void HoldOpponent(Luddra& t, float dx, float dy, float rotation, std::int16_t action);
// The camera locked on the fighter; the lock is let go when the fighter leaves the action
// (see ReleaseCameraOnLeaving).
void LockCamera(Luddra& t);
void FreeCamera(Luddra& t);
// The lock of an action the fighter has left (a hit, a knock-out) is let go.
void ReleaseCameraOnLeaving(Luddra& t);
// The slam that ends a carry: the opponent dropped in `pose` 60 ahead on the floor, facing
// the fighter, struck by `damage` of direct damage (scaled) with `proration`, left in
// hit-stop for 44 frames, with the sounds, the shake and the impact at 37 ahead.
void SlamIntoFloor(Luddra& t, std::int16_t pose, std::int32_t damage, std::int32_t proration);
// The opponent spun over the head by the frame of the spin (0-6): rotated and placed, with
// or without the fighter's velocity added.
void SpinOverHead(Luddra& t, int frame, bool withVelocity);

}  // namespace luddra
