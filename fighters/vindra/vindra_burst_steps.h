#pragma once

class VindraObject;

// The bursts of light that the holding rings (859) and the time trap (862) send out: part 4
// a flash that shoots up tall and settles, parts 5 and 6 flashes spinning one way and the
// other. Each grows by a shrinking step, and from its fifth frame loses its blue and green,
// then fades.
namespace vindra {

// The set-up of burst part 4, 5 or 6 (its growth step).
void EnterBurstFlash(VindraObject& o);
// One frame of a burst; false when it ended.
bool StepBurstFlash(VindraObject& o);

}  // namespace vindra
