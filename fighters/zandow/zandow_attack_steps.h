#pragma once

#include "fighters/zandow/zandow.h"

// The small steps Zandow's attack files share.
namespace zandow {

// Frame `frame` of whatever part plays has just begun.
bool AtFrame(const Zandow& t, int frame);
// A fresh attack: no contact yet, one hit to make.
void Arm(Zandow& t);

}  // namespace zandow
