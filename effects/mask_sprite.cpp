#include "effects/mask_sprite.h"

std::uint8_t MaskSprite::stencilRef = 0;
