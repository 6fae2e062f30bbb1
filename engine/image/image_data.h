#pragma once

#include <cstdint>
#include <vector>

struct Palette;

// A decoded image as the loaders give it to CopyImageToTexture.
struct ImageData {
    // Bits per stored pixel: 8 (palette index, 1 byte), 16 (A1R5G5B5, 2 bytes), 24 or 32
    // (both A8R8G8B8, 4 bytes). 0 before loading asks for the depth the file has.
    uint8_t depth = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t stride = 0;  // pixels per stored row
    // 0 for raw pixels; otherwise the byte count of the run-length pairs in pixels.
    uint32_t data_size = 0;
    // The colours of a depth-8 image; not owned (the texture loader points it at the
    // current palette).
    const Palette* palette = nullptr;
    std::vector<uint8_t> pixels;
};

// Bytes per stored pixel of a depth (0 for a depth we do not know).
inline uint32_t BytesPerPixel(uint8_t depth) {
    switch (depth) {
        case 8:
            return 1;
        case 16:
            return 2;
        case 24:
        case 32:
            return 4;
        default:
            return 0;
    }
}

// Larger images are damaged files: no texture of the game comes near these sizes, and
// a few bytes of run-length data must not make the texture loader allocate gigabytes.
inline constexpr uint32_t kMaxImageSide = 8192;
inline constexpr uint64_t kMaxImagePixels = uint64_t{4096} * 4096;

inline bool IsSaneImageSize(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           uint64_t{width} * height <= kMaxImagePixels;
}
