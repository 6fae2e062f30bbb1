#pragma once

#include <cstdint>

// Font, colours, outline, wrap and spacing of a text, handed to CTextRenderer::SetStyle
// before a text texture is made. Equal top and bottom colours give one flat colour;
// otherwise each pixel row of the font cell takes its step of a vertical gradient.
// The interface font's face name in Shift-JIS ("ＭＳ ゴシック").
constexpr char kInterfaceFontFace[] = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

struct TextStyle {
    char face[256] = {};  // Shift-JIS face name
    uint8_t red_top = 0;
    uint8_t red_bottom = 0;
    uint8_t green_top = 0;
    uint8_t green_bottom = 0;
    uint8_t blue_top = 0;
    uint8_t blue_bottom = 0;
    int32_t height = 0;  // font cell height in pixels, also the number of gradient rows
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t edge = 0;  // 1: a one-pixel dark outline, the text moved one pixel right and down
    uint8_t wrap = 0;  // 1: a glyph past the right edge moves to the next line; 0: dropped
    int32_t limit = 100000;
    int32_t start_x = 0;
    int32_t start_y = 0;
    int32_t character_spacing = 0;
    int32_t line_spacing = 0;

    TextStyle() = default;
};
