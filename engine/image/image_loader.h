#pragma once

#include <string_view>

#include "engine/image/image_data.h"

// Reads a packed image (".cv2") data file. False when it cannot be opened or is not a
// whole, sane packed image; the image is then untouched.
bool ReadPackedImage(ImageData* image, std::string_view path);
// Reads a BMP data file (see DecodeBmpImage for the depths).
bool ReadBmpImage(ImageData* image, std::string_view path);
// A picture: the plain ".bmp", or its packed ".cv2" when packed data is on.
bool LoadImageFile(ImageData* image, std::string_view path);
