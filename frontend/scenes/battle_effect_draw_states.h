#pragma once

#include <vector>

#include "platform/graphics_device.h"

// The effect passes the loaded battle draws, each in the states and texture shapes it meets:
// the spell backdrop over the two fighters' backdrop pictures, the fighters and their
// objects greyed or tinted over their sheets, the stage's tiles and pictures tinted with the
// weather's colour (as the stage lists them). The loading screen prepares them once the
// battle has loaded, so that no battle frame waits for the driver to compile one.
std::vector<platform::DrawStateSet> BattleEffectDrawStates();
