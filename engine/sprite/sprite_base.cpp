/*
 * Holds the quad arithmetic that the sprite classes share: colours, corner positions, rotation,
 * texture coordinates and submission. Vertices run top-left, top-right, bottom-left, bottom-right
 * throughout, and the methods rely on that order. Submit passes on whatever the vertices hold, so
 * positions and texture coordinates must be set before it.
 */
#include "engine/sprite/sprite_base.h"

#include "engine/core/cos_table.h"
#include "engine/render/draw_backend.h"

uint32_t MultiplyArgb(uint32_t a, uint32_t b) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // 0x80 times 0x80 gives 16384 / 255, truncated to 64 (0x40); a factor of 0xFF leaves a
        // channel unchanged.
        uint32_t product = ((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) / 255;
        result |= product << shift;
    }
    return result;
}

void CSpriteBase::SetColor(uint32_t color) {
    for (auto& v : vertices) v.color = color;
}

void CSpriteBase::SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) {
    vertices[0].color = c0;
    vertices[1].color = c1;
    vertices[2].color = c2;
    vertices[3].color = c3;
}

void CSpriteBase::MultiplyColor(uint32_t color) {
    // A four-colour blend is flattened by this, and repeated calls compound, since the result
    // becomes the next input.
    SetColor(MultiplyArgb(vertices[0].color, color));
}

void CSpriteBase::PlaceAt(float x, float y, float width, float height, float centre_x,
                          float centre_y, float scale_x, float scale_y, float rotation) {
    // With x 100, centre 10, width 40 and scale 2, the quad runs from 79.5 to 159.5. At scale -1
    // left is 109.5 and right 69.5, which mirrors the picture.
    float left = x - centre_x * scale_x - 0.5f;
    float top = y - centre_y * scale_y - 0.5f;
    float right = left + width * scale_x;
    float bottom = top + height * scale_y;
    vertices[0].x = left;
    vertices[0].y = top;
    vertices[1].x = right;
    vertices[1].y = top;
    vertices[2].x = left;
    vertices[2].y = bottom;
    vertices[3].x = right;
    vertices[3].y = bottom;
    if (rotation != 0.0f) RotateAbout(x, y, rotation);
}

void CSpriteBase::RotateAbout(float x, float y, float degrees) {
    float c = CosDeg(degrees);
    float s = SinDeg(degrees);
    for (auto& v : vertices) {
        // Both offsets are taken before either coordinate is written. At 90 degrees a corner 10 to
        // the right ends up 10 below.
        float dx = v.x - x;
        float dy = v.y - y;
        v.x = x + dx * c - dy * s;
        v.y = y + dx * s + dy * c;
    }
}

void CSpriteBase::ResetVertexDefaults() {
    for (auto& v : vertices) {
        v.color = 0xFFFFFFFF;
        v.z = 0.5f;
        v.rhw = 1.0f;
    }
}

void CSpriteBase::SetUVRect(float u0, float v0, float u1, float v1) {
    vertices[0].u = u0;
    vertices[0].v = v0;
    vertices[1].u = u1;
    vertices[1].v = v0;
    vertices[2].u = u0;
    vertices[2].v = v1;
    vertices[3].u = u1;
    vertices[3].v = v1;
}

void CSpriteBase::Submit(uint32_t vertex_format) const {
    GetDrawBackend().DrawQuad(texture, vertices, vertex_format);
}
