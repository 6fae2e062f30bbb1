/*
 * Draws a sprite cut down to the fraction its value source gives at that moment. Setup keeps the
 * texture spans of the full quad; Draw lays the quad out upright, then moves one edge and one pair
 * of texture coordinates by the same ratio, so the picture is cropped and not squeezed. Without a
 * source, or at a ratio of zero, nothing is submitted.
 */
#include "engine/sprite/gage.h"

#include "engine/render/draw_backend.h"

void CGage::Setup(TextureHandle texture_handle, int width_px, int height_px, int gauge_kind) {
    CSprite::Setup(texture_handle, 0, 0, width_px, height_px, 0, 0);
    // The quad starts at texture coordinate 0, so its far u and v are also its full spans.
    u_size = vertices[1].u;
    v_size = vertices[2].v;
    kind = gauge_kind;
}

void CGage::Draw(float x, float y) {
    if (!value_source) return;
    float ratio = value_source->GetRatio();
    if (ratio > 1.0f) ratio = 1.0f;
    if (!(ratio > 0.0f)) return;  // also NaN
    // Other kinds have no fixed edge to grow from; nothing sets their vertices.
    if (kind < 0 || kind > 2) return;

    // The ratio cuts the upright quad; the turn comes last.
    PlaceAt(x, y, width, height, centre_x, centre_y, scale_x, scale_y, 0.0f);
    switch (kind) {
        case 0: {
            // With x 10, centre 0, width 100, scale 1 and ratio 0.25, right is 109.5 and left
            // 84.5. The cut starts from vertex 1's u, which Draw never rewrites, so repeated draws
            // do not add up.
            float right = x - centre_x * scale_x + width * scale_x - 0.5f;
            float left = right - ratio * width * scale_x;
            vertices[1].x = vertices[3].x = right;
            vertices[0].x = vertices[2].x = left;
            vertices[0].u = vertices[2].u = vertices[1].u - ratio * u_size;
            break;
        }
        case 1: {
            float bottom = y - centre_y * scale_y - 0.5f + height * scale_y;
            float top = bottom - ratio * height * scale_y;
            vertices[2].y = vertices[3].y = bottom;
            vertices[0].y = vertices[1].y = top;
            vertices[0].v = vertices[1].v = vertices[2].v - ratio * v_size;
            break;
        }
        case 2: {
            float left = vertices[0].x;
            float right = left + ratio * width * scale_x;
            vertices[1].x = vertices[3].x = right;
            vertices[0].u = vertices[2].u = vertices[1].u - ratio * u_size;
            break;
        }
    }
    if (rotation != 0.0f) RotateAbout(x, y, rotation);
    Submit(kSpriteVertexFormat);
}

void CGage::DrawForVertexShader(float x, float y) {
    CSprite::Draw(x, y);
}
