#pragma once

#include <cstdint>

#include "fighters/morvath/morvath.h"

// The steps Morvath's attacks share: the held attacks' flash, the ring of puffs, the re-hit
// rule of the multi-hit attacks and the costs of the shots.
namespace morvath {

using fighter_kit::AtFrame;
using fighter_kit::FrameStarted;
using fighter_kit::PartStarted;

// The held version: flash 62 at (x + ahead along the facing, y + up), then part 1.
void HeldFlash(Morvath& t, float ahead, float up);
// Eight puffs 820 around the fighter at angles 45k plus a draw of 30, `ahead` in front,
// flying out at `speed`; the far half drawn behind the fighter.
void PuffRing(Morvath& t, float ahead, float speed);
// Eight puffs 820 flat around the fighter on the floor (75 out), the far half behind it.
void FloorRing(Morvath& t);
// While the attack's contact stands, counter 0 counts frames; at `interval`, with hits
// left, the attack may hit again.
void ReHit(Morvath& t, std::int16_t interval);
// The firing clock of the shot and throw attacks (counter 0): 1 from their start, counting.
inline std::int16_t& FiringClock(Morvath& t) {
    return t.actionCounters[0];
}
// A B shot's and a C throw's spirit: 200, recovering after 40 or 48 frames.
void PayShot(Morvath& t);
void PayThrow(Morvath& t);
// An object of Morvath at (ahead along the facing, up) with three parameters.
void Shoot(Morvath& t, std::int16_t id, float ahead, float up, float p0, float p1, float p2);
// The action ends in `next` when its sequence ran out or the animation entered `part`.
bool EndsOrEntersPart(Morvath& t, std::int16_t part, std::int16_t next);
inline bool EndsOrEntersPart1(Morvath& t, std::int16_t next) {
    return EndsOrEntersPart(t, 1, next);
}

}  // namespace morvath
