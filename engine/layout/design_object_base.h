#pragma once

#include <cstdint>

#include "engine/sprite/icolor.h"

// One object of a layout: placed at its position from the file plus an offset its owner
// may set. The plain object is an anchor: it has a position and draws nothing.
class CDesignObjectBase : public IColor {
  public:
    void SetColor(uint32_t) override {}
    void SetColors(uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void MultiplyColor(uint32_t) override {}
    virtual void DrawAt(float, float) {}
    virtual void Draw() {}
    virtual void SetScale(float, float, float) {}

    float offset_x = 0.0f;
    float offset_y = 0.0f;
    float position_x = 0.0f;
    float position_y = 0.0f;
    uint8_t visible = 1;
};
