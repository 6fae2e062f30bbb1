#pragma once

#include "battle/fighter_kit/spell_frame.h"

// Pirrel's spell cards on the framework's spell frame: backdrop picture 0, renewed every
// frame of the spell for 2 frames, so it stays up exactly while the spell renews it.
namespace pirrel {

inline constexpr fighter_kit::SpellBackdrop kPirrelBackdrop = {0, 2};

}  // namespace pirrel
