#pragma once

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/heltor/heltor.h"

// What Heltor's spell cards share on the framework's spell frame: backdrop picture 0 renewed
// for 2 frames, and the declaration's point at the hand or beside the body.
namespace heltor {

inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {0, 2};

// The hand (effect point 2 of the current frame) as a declaration point.
fighter_kit::DeclarePoint HandPoint(const Heltor& t);
// The hand plus (dx along the facing, dy up), on the stage.
WorldPoint AtHand(const Heltor& t, float dx, float dy);
using fighter_kit::DeclareAtHand;
void DeclareAt(Heltor& t, float ahead, float up);
using fighter_kit::StepEndsSpell;

}  // namespace heltor
