#pragma once

#include <cstdint>
#include <initializer_list>

#include "fighters/qolbey/qolbey.h"

// The steps Qolbey's attack files share.
namespace qolbey {

using fighter_kit::AtFrame;
// The frame index is `frame` or later.
bool FromFrame(const Qolbey& t, int frame);
// Effect 62 (the charge glow) at (dx, dy) from the fighter.
void ChargeGlow(Qolbey& t, float dx, float dy);
using fighter_kit::ReleaseClearsHold;
using fighter_kit::SpawnAt;
// An air attack that lands before part `part` goes there, with its air moves back; true
// when it landed.
bool AirLandsIn(Qolbey& t, int part);

}  // namespace qolbey
