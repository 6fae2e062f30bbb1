#pragma once

#include <vector>

#include "platform/graphics_device.h"

// The draw states the loaded battle meets that depend on what it loaded, each with the
// texture shapes it meets them with: the effect passes (the spell backdrop over the two
// fighters' backdrop pictures, the fighters and their objects greyed or tinted over their
// sheets, the stage's tiles and pictures tinted with the weather's colour as the stage lists
// them) and the same stage draws untinted, the weather's skies (filtered and clamped along
// v), each blended and opaque, and objects drawn through a stencil mask over the fighters'
// sheets. The loading screen prepares them once the battle has
// loaded, so that no battle frame waits for the driver to compile one.
std::vector<platform::DrawStateSet> LoadedBattleDrawStates();
