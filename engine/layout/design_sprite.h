#pragma once

#include "engine/layout/design_object_base.h"
#include "engine/sprite/sprite.h"

// A layout object showing a sprite.
class CDesignSprite : public CDesignObjectBase {
  public:
    void SetColor(uint32_t color) override { sprite.SetColor(color); }
    void SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) override {
        sprite.SetColors(c0, c1, c2, c3);
    }
    void MultiplyColor(uint32_t color) override { sprite.MultiplyColor(color); }
    void DrawAt(float dx, float dy) override;
    void Draw() override { DrawAt(0.0f, 0.0f); }
    // Sets both scales; the first two arguments are not used.
    void SetScale(float, float, float scale) override {
        sprite.scale_x = scale;
        sprite.scale_y = scale;
    }

    CSprite sprite;
};
