#pragma once

#include <cstdint>
#include <vector>

// 256 colours: A1R5G5B5 values for depth 16, A8R8G8B8 for depths 24 and 32.
struct Palette {
    uint8_t depth = 0;
    std::vector<uint32_t> colours;  // 256 entries once loaded, empty before

    static constexpr int kColourCount = 256;
    bool IsLoaded() const { return colours.size() == kColourCount; }
};

// The current palette: the colours of every 8-bit image when its texture is made. The
// code that loads it loads the textures that use it right after, on the same thread.
Palette& GetCurrentPalette();
