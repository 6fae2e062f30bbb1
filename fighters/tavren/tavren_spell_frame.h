#pragma once

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"

// Tavren's spell cards run on the framework's spell frame with backdrop picture 6.
namespace tavren {

inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {6, 2};

// The framework's set-up, and out of the hit chain's count.
void EnterSpell(Tavren& t);

}  // namespace tavren
