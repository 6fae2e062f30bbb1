/*
 * Draws the sprite at file position plus offset plus shift, unless hidden.
 */
#include "engine/layout/design_sprite.h"

void CDesignSprite::DrawAt(float dx, float dy) {
    if (!visible) return;
    sprite.Draw(position_x + offset_x + dx, position_y + offset_y + dy);
}
