/*
 * Turns a texture rectangle and a placement into a four-vertex quad and submits it. Setup fixes
 * the texture coordinates and resets colour, scale and rotation; the draw calls then rewrite just
 * the positions, so a sprite can be moved, scaled or turned between draws without another Setup.
 */
#include "engine/sprite/sprite.h"

#include "engine/render/draw_backend.h"

void CSprite::Setup(TextureHandle texture_handle, int x, int y, int width_px, int height_px,
                    int centre_x_px, int centre_y_px) {
    texture = texture_handle;
    width = static_cast<float>(width_px);
    height = static_cast<float>(height_px);
    centre_x = static_cast<float>(centre_x_px);
    centre_y = static_cast<float>(centre_y_px);
    int texture_width = 0;
    int texture_height = 0;
    // The texture size converts pixel coordinates to the 0 to 1 range.
    GetDrawBackend().GetTextureSize(texture, &texture_width, &texture_height);
    float tw = static_cast<float>(texture_width);
    float th = static_cast<float>(texture_height);
    // Exact edges even for damaged rectangles: x + width can pass the int range.
    float u0 = static_cast<float>(x) / tw;
    float u1 = static_cast<float>(static_cast<int64_t>(x) + width_px) / tw;
    float v0 = static_cast<float>(y) / th;
    float v1 = static_cast<float>(static_cast<int64_t>(y) + height_px) / th;
    SetUVRect(u0, v0, u1, v1);
    // Tints, scale and rotation set before Setup are lost here, so apply them afterwards.
    ResetVertexDefaults();
    scale_x = 1.0f;
    scale_y = 1.0f;
    rotation = 0.0f;
}

void CSprite::SetupTopLeft(TextureHandle texture_handle, int x, int y, int width_px,
                           int height_px) {
    Setup(texture_handle, x, y, width_px, height_px, 0, 0);
}

void CSprite::DrawRect(float left, float top, float right, float bottom) {
    // The half-pixel shift lines texels up with pixels where pixel centres lie on whole
    // coordinates, as in Direct3D 9.
    vertices[0].x = left - 0.5f;
    vertices[0].y = top - 0.5f;
    vertices[1].x = right - 0.5f;
    vertices[1].y = top - 0.5f;
    vertices[2].x = left - 0.5f;
    vertices[2].y = bottom - 0.5f;
    vertices[3].x = right - 0.5f;
    vertices[3].y = bottom - 0.5f;
    Submit(kSpriteVertexFormat);
}

void CSprite::Place(float x, float y) {
    // Positions are computed afresh from the fields, so rotation does not build up over repeated
    // draws.
    PlaceAt(x, y, width, height, centre_x, centre_y, scale_x, scale_y, rotation);
}

void CSprite::Draw(float x, float y) {
    Place(x, y);
    Submit(kSpriteVertexFormat);
}

void CSprite::DrawForVertexShader(float x, float y) {
    Place(x, y);
    Submit(kSpriteShaderVertexFormat);
}
