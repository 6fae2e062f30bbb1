#pragma once

#include <cstdint>

// Colour operations shared by sprites, numbers and layout objects. Colours are ARGB.
class IColor {
  public:
    virtual ~IColor() = default;
    virtual void SetColor(uint32_t color) = 0;
    // One colour per vertex, in vertex order (top-left, top-right, bottom-left, bottom-right).
    virtual void SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) = 0;
    virtual void MultiplyColor(uint32_t color) = 0;
};

// Channel-wise product of two ARGB colours, each channel divided by 255 and truncated.
uint32_t MultiplyArgb(uint32_t a, uint32_t b);
