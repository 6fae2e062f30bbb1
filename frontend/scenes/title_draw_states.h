#pragma once

#include <span>

#include "platform/graphics_device.h"

// The mixes of draw states the title and the menus it opens in place meet: alpha-blended
// sprites of every texture shape, point-sampled and filtered, alone and several textures
// in one batch. Start-up prepares them while the screen fades in, and the title again at
// its first frame, under the fade's full black (at no cost once compiled), so that opening
// a menu waits for no program variant (the first opening took 300 ms).
std::span<const platform::DrawStateSet> TitleDrawStates();
