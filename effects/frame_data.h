#pragma once

#include <cstdint>
#include <memory>

// Colour, blend and transform of a frame drawn in render mode 2.
struct BlendBlock {
    std::uint32_t blendMode = 0;  // 1 alpha, 2 additive, 3 subtractive; 0 leaves the blend as is
    std::uint32_t color = 0xFFFFFFFF;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
};

// One animation frame: a rectangle of one texture, its anchor, duration and drawing mode.
// A frame owns its blend block, so frames move but never copy.
class FrameData {
  public:
    FrameData() = default;
    virtual ~FrameData() = default;
    FrameData(FrameData&&) = default;
    FrameData& operator=(FrameData&&) = default;
    FrameData(const FrameData&) = delete;
    FrameData& operator=(const FrameData&) = delete;

    std::int16_t offsetX = 0;
    std::int16_t offsetY = 0;
    std::int16_t duration = 0;  // 0 and below count as 1
    std::int16_t textureIndex = 0;
    std::int16_t rectX = 0;
    std::int16_t rectY = 0;
    std::int16_t rectWidth = 0;
    std::int16_t rectHeight = 0;
    std::uint8_t renderMode = 0;  // 0 doubled, 1 natural, 2 through `blend`
    std::unique_ptr<BlendBlock> blend;
};
