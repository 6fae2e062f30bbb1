#pragma once

#include <cstdint>

// A cut-out drawn into the stencil buffer before its owner, so the owner is hidden where the
// mask covers it.
struct MaskSprite {
    float x = 0.0f;  // world position of the mask's centre
    float y = 0.0f;
    float centerX = 0.0f;  // the centre within the mask image
    float centerY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    std::int8_t facing = 1;

    // One counter shared by every mask: the stencil value of the next masked draw.
    static std::uint8_t stencilRef;
};
