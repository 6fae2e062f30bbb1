#pragma once

#include "fighters/zandow/zandow.h"

// The small steps Zandow's attack files share.
namespace zandow {

// Frame `frame` of whatever part plays has just begun.
bool AtFrame(const Zandow& t, int frame);
// A fresh attack: no contact yet, one hit to make.
void Arm(Zandow& t);
// The held-button flag falls on the first frame `button` is up.
void ReleaseClearsHold(Zandow& t, int button);

}  // namespace zandow
