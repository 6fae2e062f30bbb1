#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/image_data.h"

struct Palette;

// Decodes a BMP file of 8, 24 or 32 bits per pixel (uncompressed; rows bottom-up or,
// with a negative height, top-down) into stride x height cells, top row first, stride
// being the width rounded up to 4. The image's depth on entry picks the stored form:
// 0 takes the file's own (24 stays 24, a 32-bit request of a 24-bit file gives 24);
// 8 keeps palette indices (8-bit files only); 16 gives A1R5G5B5 with the alpha bit set
// except on pure black (or on colour 0 of an 8-bit file); 24 and 32 give A8R8G8B8 with
// alpha 255 (0 on colour 0 of an 8-bit file). False, the image untouched, for anything
// else or any field that does not fit the file.
bool DecodeBmpImage(const uint8_t* bytes, size_t size, ImageData* image);

// Encodes raw image pixels as a BMP: depth 8 as an 8-bit BMP with the palette's colours
// (a grey ramp without one), depth 24 as 24-bit and depth 32 as 32-bit. Empty for any
// other depth or an image that is not whole.
std::vector<uint8_t> EncodeBmpImage(const ImageData& image, const Palette* palette);
