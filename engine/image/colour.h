#pragma once

#include <cstdint>

// Colour conversions between the game's stored pixel formats.

// 24-bit colour to A1R5G5B5 with the alpha bit set.
inline uint16_t ToA1R5G5B5(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint16_t>(0x8000 | (red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
}

inline uint32_t ToA8R8G8B8(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
           static_cast<uint32_t>(green) << 8 | blue;
}

// Widens a 5-bit channel to 8 bits (31 -> 255).
inline uint8_t Expand5(uint32_t value) {
    value &= 31;
    return static_cast<uint8_t>(value << 3 | value >> 2);
}

// A1R5G5B5 to A8R8G8B8.
inline uint32_t A1R5G5B5ToA8R8G8B8(uint16_t colour) {
    return ToA8R8G8B8(colour & 0x8000 ? 255 : 0, Expand5(colour >> 10), Expand5(colour >> 5),
                      Expand5(colour));
}
