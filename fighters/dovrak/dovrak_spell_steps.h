#pragma once

#include "fighters/dovrak/dovrak.h"

// The steps Dovrak's spell files share.
namespace dovrak {

// The spell's first tick, before its first animation step (its 0:0).
inline bool SpellStarts(const Dovrak& t) {
    return t.part == 0 && t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0;
}
// The declaration with effect 115 `ahead` along the facing and `up`.
void Declare(Dovrak& t, float ahead, float up);
// The backdrop, picture 6, for this frame and the next.
void Backdrop(Dovrak& t);
// The spell's set-up: counted as contact or not, stopped, the action counters 1 and 2 at 0.
void EnterSpell(Dovrak& t, std::int32_t hitResult);
// A multi-hit spell hits again 3 frames after each contact while hits remain.
void RehitEveryThree(Dovrak& t);
// The fall of a spell's last parts: vx eases by 0.2 to no less than 2, and a landing puts
// the fighter stopped on the floor in `landingPart`. True when it landed.
bool FallEasing(Dovrak& t, std::int16_t landingPart);

}  // namespace dovrak
