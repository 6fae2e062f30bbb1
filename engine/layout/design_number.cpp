/*
 * Draws the number at file position plus offset plus shift, unless hidden.
 */
#include "engine/layout/design_number.h"

void CDesignNumber::DrawAt(float dx, float dy) {
    if (!visible) return;
    number.Draw(position_x + offset_x + dx, position_y + offset_y + dy);
}
