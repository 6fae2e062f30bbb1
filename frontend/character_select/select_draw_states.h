#pragma once

#include <span>

#include "platform/graphics_device.h"

// The mixes of draw states the character select meets beyond the title's (TitleDrawStates):
// its large opaque bands, filtered, and the additive glow of its circles, filtered, alone and
// batched with other pictures. Start-up prepares them with the title's, and the select again
// at its first frame (at no cost once compiled), so that no frame of the select waits for a
// program variant (its first frame took 33-141 ms, and the first glow 20-47 ms, that way).
std::span<const platform::DrawStateSet> SelectDrawStates();
