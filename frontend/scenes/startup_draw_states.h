#pragma once

#include <span>

#include "platform/graphics_device.h"

// The mixes of draw states the logo and the title's own layers meet beyond those of
// TitleDrawStates: the logo's opaque picture, the title's filtered opaque backdrop, and
// the fades and additive sparkles it draws with clamped sampling. Start-up steps prepare
// them with TitleDrawStates before the logo is first drawn, so that neither the logo nor
// the title waits for the driver to compile one.
std::span<const platform::DrawStateSet> StartupDrawStates();
