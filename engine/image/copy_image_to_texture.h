#pragma once

#include <cstdint>

#include "engine/image/image_data.h"

// Converts an image into RGBA8 texture memory (bytes red, green, blue, alpha per pixel)
// whose rows are pitch bytes apart: width x height pixels, from raw rows of stride
// pixels or from run-length pairs. Depth-8 images take their colours from the image's
// palette. False, with nothing written, when the image is not whole (short pixels, runs
// that do not cover it, a depth-8 image without a loaded palette) or the pitch is too
// small for a row.
bool CopyImageToTexture(uint32_t pitch, const ImageData& image, uint8_t* destination);
