#pragma once

#include "battle/fighter_kit/spell_frame.h"
#include "fighters/zandow/zandow.h"

// Zandow's spell cards on the framework's spell frame: backdrop picture 4, renewed every
// frame of the spell for 2 frames, so it stays up exactly while the spell runs.
namespace zandow {

inline constexpr fighter_kit::SpellBackdrop kZandowBackdrop = {4, 2};

void ShowZandowBackdrop(Zandow& t);
// The declaration, once, at the spell's frame: the opponent frozen 40 frames, shared sound
// 23, the flash 115 at (`ahead` along the facing, `up`), the front card spent at its own
// cost, the card's weather and the forecast moved on.
void DeclareZandowSpell(Zandow& t, float ahead, float up);

}  // namespace zandow
