/*
 * Small helpers that test for a part's first tick, stop or aim the fighter, and turn it invisible.
 */
#include "fighters/pirrel/pirrel_attack_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"

namespace pirrel {

bool FirstTick(const Pirrel& t) {
    return t.part == 0 && FrameFresh(t);
}

bool FrameFresh(const Pirrel& t) {
    return t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0;
}

void StopUnlessMomentum(Pirrel& t) {
    if (!t.momentumFlag) t.StopMotion();
}

float AimAt(const Pirrel& t, float lowest, float highest) {
    // With no target, limits of 10 and 40 give 10, not 0.
    if (!t.target) return std::clamp(0.0f, lowest, highest);
    // Facing makes distance ahead positive on either side: a target 100 ahead and 100 above gives
    // about -45.
    const float angle = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    return std::clamp(angle, lowest, highest);
}

void Vanish(Pirrel& t) {
    t.alphaLevel = 0;
    object_kit::SetAlpha(t, 0);
}

}  // namespace pirrel
