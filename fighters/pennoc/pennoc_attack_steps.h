#pragma once

#include <cstdint>

class Pennoc;

// Steps the attack programs of more than one of Pennoc's files share.
namespace pennoc {

// A B or C attack lets its unit go: sound 2, contact for the cancel rules at once, 200
// spirit (regeneration held `delay` frames) and 30 to the card gauge.
void ReleaseUnit(Pennoc& t, std::int16_t delay);
// The entry of the ground B and C attacks: no contact, stopped, the work counters cleared
// and, when `holds`, the hold flag up.
void EnterGroundRelease(Pennoc& t, bool holds);
// The entry of the air B and C attacks: slowed to a fifth, falling by `gravity` later.
void EnterAirRelease(Pennoc& t, float gravity);
// The work counters the skills and B and C attacks clear as they start.
void ClearWorkCounters(Pennoc& t);
// vx falls by `step`; below 0 it stops there and the momentum ends.
void BrakeToRest(Pennoc& t, float step);
// A unit `id` somewhere around the fighter (-60 to 49 along its facing, 10 to 179 up) or, when
// `atHand`, at (20, 100); in front of it or behind it at random (1 in the second work
// counter when behind), one more counted in the first.
void ScatterUnit(Pennoc& t, std::int16_t id, bool atHand);
// Part `part` gives way to the next once it has run `ticks` frames.
void PartLasts(Pennoc& t, std::int16_t part, std::int32_t ticks);

}  // namespace pennoc
