#pragma once

#include "engine/sprite/sprite_base.h"

// A sprite with four corners in 3D: base corners laid out around the sprite's centre by
// SetRect, and working corners that the owner rebuilds from them each frame and
// transforms step by step (scale about a pivot, rotate, translate) before drawing.
class CSpriteEx : public CSpriteBase {
  public:
    struct Corner {
        float x;
        float y;
        float z;
    };

    void Setup(TextureHandle texture, int x, int y, int width, int height, int centre_x,
               int centre_y);
    void SetupTopLeft(TextureHandle texture, int x, int y, int width, int height);
    void SetRect(float x, float y, float width, float height, float centre_x, float centre_y);
    // Moves the texture window to (x, y) keeping its size.
    void SetUV(float x, float y);

    void ResetCorners();
    void StoreCorners();
    void Translate(float dx, float dy, float dz);
    void ScaleX(float factor);
    void ScaleY(float factor);
    void ScaleZ(float factor);
    void ScaleXAbout(float factor, float pivot);
    void ScaleYAbout(float factor, float pivot);
    void ScaleZAbout(float factor, float pivot);
    // Scales the working corners about (px, py, pz), axis by axis.
    void ScaleAbout(float sx, float sy, float sz, float px, float py, float pz);
    // Turns about z, then y, then x; a zero angle skips its step.
    void Rotate(float angle_x, float angle_y, float angle_z, float pivot_x, float pivot_y,
                float pivot_z);

    void Draw();
    void DrawForVertexShader();

    float texture_width = 0.0f;
    float texture_height = 0.0f;
    Corner base[4] = {};
    Corner working[4] = {};
    float uv_width = 0.0f;
    float uv_height = 0.0f;

  private:
    void CopyCornersToVertices();
};
