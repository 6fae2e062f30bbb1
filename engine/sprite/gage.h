#pragma once

#include <memory>

#include "engine/sprite/gage_value.h"
#include "engine/sprite/sprite.h"

// A gauge: shows the fraction of its sprite that its value source gives. The kind says
// which edge stays fixed: 0 right, 1 bottom, 2 left (the quad grows from the left edge
// and shows the right-hand part of the texture).
class CGage : public CSprite {
  public:
    using CSprite::Setup;
    // The quad shows the texture from its origin: width by height pixels.
    void Setup(TextureHandle texture, int width, int height, int kind);
    void Draw(float x, float y) override;
    // The whole quad, as a plain sprite draw.
    void DrawForVertexShader(float x, float y) override;

    float u_size = 0.0f;
    float v_size = 0.0f;
    int32_t kind = 0;
    std::unique_ptr<IGageValue> value_source;
};
