#pragma once

#include "engine/layout/design_object_base.h"
#include "engine/sprite/number.h"

// A layout object showing a number whose right edge stands at the object's position; its
// owner hands the number its value source.
class CDesignNumber : public CDesignObjectBase {
  public:
    void SetColor(uint32_t color) override { number.SetColor(color); }
    void SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) override {
        number.SetColors(c0, c1, c2, c3);
    }
    void MultiplyColor(uint32_t color) override { number.MultiplyColor(color); }
    void DrawAt(float dx, float dy) override;
    void Draw() override { DrawAt(0.0f, 0.0f); }

    CNumber number;
};
