#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ByteWriter;

// The blocks that effect and fighter pattern files hold alike.

// How a frame of render mode 2 is blended, scaled and turned.
struct PatternBlend {
    std::int16_t blend = 0;  // 0 alpha, 1 additive, 2 subtractive
    std::uint8_t alpha = 255, red = 255, green = 255, blue = 255;
    std::int16_t scaleXPercent = 100;
    std::int16_t scaleYPercent = 100;  // written from version 5 on
    std::int16_t rotationX = 0, rotationY = 0, rotationZ = 0;
};

void WritePatternBlend(ByteWriter& out, const PatternBlend& blend, std::int8_t version);

// The version byte, then the picture names as a count and fixed fields of 128 bytes (a longer
// name is cut to 127 characters and always ends in a zero byte).
void WritePatternHeader(ByteWriter& out, std::int8_t version,
                        const std::vector<std::string>& pictureNames);
