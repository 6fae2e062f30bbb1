#pragma once

#include "fighters/jaspet/jaspet.h"

// The steps Jaspet's attacks share: the frame test of the current part and the held
// attacks' button watch and flash.
namespace jaspet {

// Frame `frame` of the current part on its first tick.
bool AtFrame(const Jaspet& t, int frame);
// The hold flag clears as soon as `button` is let go.
void ReleaseClearsHold(Jaspet& t, int button);
// The held version: flash 62 at (x + ahead along the facing, y + up), then part 1.
void HeldFlash(Jaspet& t, float ahead, float up);

}  // namespace jaspet
