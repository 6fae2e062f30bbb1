#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes 32-bit ARGB pixels (one u32 per pixel, as the textures hold them) as an RGBA
// PNG. pitch is in pixels. Empty when the size is not positive or compression fails.
std::vector<uint8_t> EncodePng(const uint32_t* argb, int width, int height, int pitch);

// Writes the PNG to a file (see CFileWriter: an old file stays whole when this fails);
// false, with a one-line reason in *error when given, when encoding or writing fails.
bool WritePng(const std::string& path, const uint32_t* argb, int width, int height, int pitch,
              std::string* error = nullptr);
