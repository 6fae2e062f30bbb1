#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG the project's tools wrote (8-bit RGBA rows with filter 0), read back for checks.
struct PngPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;
    // The pixel as 0xAARRGGBB.
    uint32_t At(uint32_t x, uint32_t y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
};

// False when the file is missing or not such a PNG.
bool ReadPng(const std::string& path, PngPicture* picture);
