#pragma once

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"

// What Qolbey's spell cards share on the framework's spell frame: backdrop picture 5,
// renewed for 2 frames every frame of the spell, and the declaration at a point of the body.
namespace qolbey {

inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {5, 2};

void ShowQolbeyBackdrop(Qolbey& t);
// The declaration, once: the opponent frozen 40 frames, shared sound 23, the flash 115 at
// (`ahead` along the facing, `up`), the front card spent, the card's weather and forecast.
void DeclareQolbeySpell(Qolbey& t, float ahead, float up);
using fighter_kit::DeclareAtHand;
using fighter_kit::StepEndsSpell;

}  // namespace qolbey
