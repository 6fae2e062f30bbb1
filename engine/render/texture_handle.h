#pragma once

#include <cstdint>

// A texture of the texture table; 0 means no texture.
using TextureHandle = uint32_t;
