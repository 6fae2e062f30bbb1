#pragma once

#include "battle/fighter_kit/spell_frame.h"

// Orvane's spell cards on the framework's spell frame: backdrop picture 2, renewed every
// frame of the spell for 2 frames, so it stays up exactly while the spell runs.
namespace orvane {

inline constexpr fighter_kit::SpellBackdrop kOrvaneBackdrop = {2, 2};

}  // namespace orvane
