#pragma once

#include "fighters/qolbey/qolbey_object.h"

// The steered stream's pieces that are not beam layers (object 853): the launch ring under
// the jump (part 10), the copies it leaves (part 11), and the mask that keeps the stream
// above the floor line.
namespace qolbey {

void EnterLaunchRing(QolbeyObject& o);
// False when the ring or copy ended this frame.
bool UpdateLaunchRing(QolbeyObject& o);
// The stage mask (object 995's first frame, 22 times its size) at the stage centre on the
// floor line.
void KeepAboveFloorLine(QolbeyObject& o);

}  // namespace qolbey
