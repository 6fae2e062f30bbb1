/*
 * Draws the gauge at file position plus offset plus shift, unless hidden.
 */
#include "engine/layout/design_gage.h"

void CDesignGage::DrawAt(float dx, float dy) {
    if (!visible) return;
    gage.Draw(position_x + offset_x + dx, position_y + offset_y + dy);
}
