#pragma once

#include <span>

#include "platform/graphics_device.h"

// The mixes of draw states the logo and the title meet in their first frames: the logo's
// opaque picture, the title's filtered backdrop and intro layers, its additive sprites and
// its untextured fades. They are prepared as start-up steps, before the logo is first drawn,
// so that neither the logo nor the title waits for the driver to compile one.
std::span<const platform::DrawStateSet> StartupDrawStates();
