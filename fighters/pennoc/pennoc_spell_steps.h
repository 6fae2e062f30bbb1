#pragma once

#include "battle/fighter_kit/spell_frame.h"

// What Pennoc's spell programs share.
namespace pennoc {

// Every spell renews picture 3 for two frames on each of its frames.
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {3, 2};

}  // namespace pennoc
