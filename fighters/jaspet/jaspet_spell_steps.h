#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/jaspet/jaspet.h"

// The steps Jaspet's spell cards share.
namespace jaspet {

// The spell picture 0, renewed for 2 frames each frame it shows.
inline constexpr fighter_kit::SpellBackdrop kSpellBackdrop = {0, 2};

// Every spell's set-up: stopped, no contact yet.
void EnterSpell(Jaspet& t);
// The declaration with its effect at the stage point (x, y): the opponent frozen 40 frames,
// shared sound 23, effect 115, the front card spent, the weather told.
void Declare(Jaspet& t, float x, float y);
using fighter_kit::DeclareAtHand;
// While a contact stands, work counter 1 counts; past `n` the attack is armed again.
void MultiHitReArm(Jaspet& t, int n);
// `n` objects `id` at (x, y) with headings step * i + base, in front when the heading's sine
// is below 0, with parameters {heading, speed, kind}.
void Ring(Jaspet& t, std::int16_t id, float x, float y, int n, float step, float base, float speed,
          float kind);
using fighter_kit::StepEndsSpell;

}  // namespace jaspet
