#pragma once

#include <cstdint>

#include "battle/fighter_kit/spell_frame.h"
#include "fighters/kestal/kestal.h"

// What Kestal's spell cards share: the backdrop each update, the declaration, the body's
// stretch along a dash, the multi-hit re-arm.
namespace kestal {

inline constexpr fighter_kit::SpellBackdrop kKestalBackdrop = {3, 2};

// The set-up of the spells that strike with nothing at first: no contact, stopped.
void EnterPlainSpell(Kestal& t);
// Every spell's update starts with the backdrop renewed.
void ShowBackdrop(Kestal& t);
// The declaration (freeze, sound, effect 115 at the point, the card spent, the weather).
void Declare(Kestal& t, float ahead, float up);
// The body stretches along a dash in frame `stretch`, comes back in frame `release` and is
// reset on the first tick of frame `reset` (all of part `part`).
void StretchAlongDash(Kestal& t, int part, int stretch, int release, int reset);
// While contact stands and hits are left, the attack may hit again every second frame.
void ReArmEverySecondFrame(Kestal& t);
// The cut's flash ahead: effect 128 200 ahead behind the fighters, the body pivoting at the
// hips (35, 70).
void DashCutFlash(Kestal& t);

}  // namespace kestal
