#pragma once

#include <cstdint>

#include "engine/text/text_style.h"

// The style of names in the menus (list rows, profile names, card names): the interface
// font at the given height, light weight, outlined, unwrapped, pen 2 pixels down, shading
// from white at the top to (r, g, b) at the bottom.
TextStyle MakeMenuTextStyle(int height, uint8_t r, uint8_t g, uint8_t b);
