#pragma once

#include <span>

#include "platform/graphics_device.h"

// The mixes of draw states a battle meets beyond those of the screens before it: sprites
// of every texture shape blended and added, point-sampled and filtered, the several-texture
// batches among them, and the sprites drawn with depth. The loading screen prepares them so
// that no battle frame waits for the driver to compile one.
std::span<const platform::DrawStateSet> BattleDrawStates();
