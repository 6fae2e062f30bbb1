#pragma once

#include "engine/sprite/icolor.h"
#include "engine/sprite/sprite_vertex.h"

// A textured quad of four pre-transformed vertices. It does not own its texture.
class CSpriteBase : public IColor {
  public:
    void SetColor(uint32_t color) override;
    void SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) override;
    // Vertex 0's colour times the argument, written into all four vertices.
    void MultiplyColor(uint32_t color) override;

    TextureHandle texture = 0;
    SpriteVertex vertices[4] = {};

  protected:
    // Lays the quad out like a sprite drawn at (x, y): the centre point of a width by
    // height rectangle lands on (x, y), scaled, then turned about (x, y).
    void PlaceAt(float x, float y, float width, float height, float centre_x, float centre_y,
                 float scale_x, float scale_y, float rotation);
    // Turns the four positions about (x, y); positive angles turn clockwise on screen.
    void RotateAbout(float x, float y, float degrees);
    // White, z 0.5, rhw 1 on every vertex.
    void ResetVertexDefaults();
    // The texture rectangle (u0, v0)-(u1, v1) over the quad, top-left to bottom-right.
    void SetUVRect(float u0, float v0, float u1, float v1);
    void Submit(uint32_t vertex_format) const;
};
