#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded picture as ARGB words, row after row; empty when it cannot be shown.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    // Transparent outside the picture.
    std::uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
};

// A BMP, or a packed ".cv2" image of 16 bits or more (8-bit ones need the game's palette).
// An empty picture, with the reason on stderr, when the texture cannot be shown.
Picture LoadPictureFile(const std::string& path);
