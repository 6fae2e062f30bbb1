#pragma once

#include <cstdint>

#include "engine/sprite/sprite_ex.h"

// A cut-out drawn into the stencil buffer before its owner, so the owner is hidden where the
// mask covers it.
struct MaskSprite : public CSpriteEx {
    float x = 0.0f;  // world position of the mask's centre
    float y = 0.0f;
    float centerX = 0.0f;  // the centre within the mask image
    float centerY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    std::int8_t facing = 1;

    // Draws the mask into the stencil and lets later pixels pass only outside it. Calls nest:
    // inside an open cut-out (a fighter object's trail and the object itself) the mask is
    // drawn once and only the outermost end closes it, since each mask draw costs the
    // software driver two state changes.
    void BeginMaskedDraw();
    void EndMaskedDraw();

    // One counter shared by every mask: the stencil value of the next masked draw. Each
    // draw tests against a value 2 higher than the last, so earlier masks never hide later
    // objects and the stencil is cleared only when the counter passes 250.
    static std::uint8_t stencilRef;

  private:
    int openDraws = 0;  // BeginMaskedDraw calls not yet ended
};
