#pragma once

#include <cstdint>

class QolbeyObject;

// The lying things Qolbey kicks about (the flask 822 and the bomb 864): the kicks of the
// fighter's frames, rolling, bouncing off the floor and the walls, and the glow that grows
// before they blow.
namespace qolbey {

// A frame of the owner with launch value 1, 2 or 3 whose first point is within 100 of the
// object kicks it (3/6, 5/9 or 8/12 forward and up, shared sound and effect 1-3); after a
// kick the object rests 20 frames before the next (`counters`[4] counts them down).
void TakeKick(QolbeyObject& o);
// On the floor it slows by 0.1 a frame, in the air it falls; falling below the floor it
// bounces (or stops when slow), and it bounces back off the walls at 0 and 1280. The
// owner plays sound 37 on each bounce.
void RollAndBounce(QolbeyObject& o);
// From sequence time `from` it glows ever brighter (the mask pass, 4 a frame, full at 255).
void GlowBrighter(QolbeyObject& o, std::int32_t from);

}  // namespace qolbey
