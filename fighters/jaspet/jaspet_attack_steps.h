#pragma once

#include "fighters/jaspet/jaspet.h"

// The steps Jaspet's attacks share: the frame test of the current part, the held attacks'
// button watch and flash, the costs of the shots and the ground impact.
namespace jaspet {

using fighter_kit::AtFrame;
using fighter_kit::ReleaseClearsHold;
// The held version: flash 62 at (x + ahead along the facing, y + up), then part 1.
void HeldFlash(Jaspet& t, float ahead, float up);
// A B shot: 200 spirit (recovering after 45 frames) and 30 of card gauge.
void PayB(Jaspet& t);
// A C shot: 200 spirit (recovering after 60 frames) and 50 of card gauge.
void PayC(Jaspet& t);
// The strike that lands on the ground 72 ahead: Jaspet's sound 15, a shake and effect 58.
void GroundImpact(Jaspet& t);

}  // namespace jaspet
