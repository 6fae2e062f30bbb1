#pragma once

#include "engine/sprite/sprite_base.h"

// A sprite cut from a rectangle of a texture, drawn at a position with a centre point,
// a scale (negative x mirrors it about the centre) and a rotation in degrees.
class CSprite : public CSpriteBase {
  public:
    virtual void Setup(TextureHandle texture, int x, int y, int width, int height, int centre_x,
                       int centre_y);
    virtual void SetupTopLeft(TextureHandle texture, int x, int y, int width, int height);
    // Stretches the quad over the rectangle, with neither scale nor rotation.
    virtual void DrawRect(float left, float top, float right, float bottom);
    virtual void Draw(float x, float y);
    // The same quad for the vertex-shader passes of the sprite effect.
    virtual void DrawForVertexShader(float x, float y);

    float width = 0.0f;
    float height = 0.0f;
    float centre_x = 0.0f;
    float centre_y = 0.0f;
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    float rotation = 0.0f;

  protected:
    void Place(float x, float y);
};
