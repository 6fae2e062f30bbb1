/*
 * Eases a wheel's row offset back to zero, adding whatever offset is left to the next step's
 * start.
 */
#include "frontend/menus/wheel_swing.h"

#include "engine/core/cos_table.h"

void WheelSwing::Start(bool up) {
    counter = kFrames;
    swing = up ? swing - 1.0f : swing + 1.0f;
    amplitude = swing;
}

void WheelSwing::Step() {
    if (counter <= 0) return;
    const int32_t before = counter--;
    // From amplitude 1, the first frame uses 162 degrees and gives about 0.98; the tenth uses 0
    // degrees and gives 0.
    swing = (1.0f - CosDegInt(18 * (before - 1))) / 2.0f * amplitude;
}
