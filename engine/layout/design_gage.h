#pragma once

#include "engine/layout/design_object_base.h"
#include "engine/sprite/gage.h"

// A layout object showing a gauge; its owner hands the gauge its value source.
class CDesignGage : public CDesignObjectBase {
  public:
    void SetColor(uint32_t color) override { gage.SetColor(color); }
    void SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) override {
        gage.SetColors(c0, c1, c2, c3);
    }
    void MultiplyColor(uint32_t color) override { gage.MultiplyColor(color); }
    void DrawAt(float dx, float dy) override;
    void Draw() override { DrawAt(0.0f, 0.0f); }

    CGage gage;
};
