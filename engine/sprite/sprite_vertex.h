#pragma once

#include <cstdint>

#include "engine/render/texture_handle.h"

// Vertex formats the sprite quads are submitted with: pre-transformed screen vertices,
// and the form for the vertex-shader passes of the sprite effect.
constexpr uint32_t kSpriteVertexFormat = 0x144;         // XYZRHW | DIFFUSE | TEX1
constexpr uint32_t kSpriteShaderVertexFormat = 0x4142;  // XYZW | DIFFUSE | TEX1

// One corner of a sprite quad, in the layout the device reads.
struct SpriteVertex {
    float x;
    float y;
    float z;
    float rhw;
    uint32_t color;  // ARGB
    float u;
    float v;
};
static_assert(sizeof(SpriteVertex) == 28);
