#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/image_data.h"

// The packed image format (".cv2"): depth byte, u32 width, height, stride and data
// size, then raw rows of stride pixels or, when the data size is not 0, run-length
// pairs (count, value) over the width x height image in row order. Counts and values
// are 1 byte for depth 8, u16 for depth 16 and u32 for depths 24 and 32.
inline constexpr size_t kPackedImageHeaderSize = 17;

// Decodes a whole packed image. False (the image untouched) unless the header is sane
// and the pixels are all there: raw rows complete, or runs that are at least 1 long
// and cover the image exactly.
bool DecodePackedImage(const uint8_t* bytes, size_t size, ImageData* image);

// Encodes an image (raw pixels) as a packed image; with allow_run_length the smaller of
// the raw and run-length forms is written. Empty when the image is not whole.
std::vector<uint8_t> EncodePackedImage(const ImageData& image, bool allow_run_length);

// True when the image's run-length pairs are whole and cover width x height exactly.
bool IsValidRunLengthImage(const ImageData& image);

// Bytes of one run-length pair (count and value) of a depth.
inline uint32_t RunLengthPairSize(uint8_t depth) {
    return depth == 8 ? 2 : depth == 16 ? 4 : 8;
}
