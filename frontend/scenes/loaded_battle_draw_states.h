#pragma once

#include <array>
#include <vector>

#include "platform/graphics_device.h"

class BackgroundBase;
class Character;

// The draw states the loaded battle meets that depend on what it loaded, each with the
// texture shapes it meets them with: the effect passes (the spell backdrop over the two
// fighters' backdrop pictures, or untextured for a spell without one; the fighters and their
// objects greyed or tinted over their sheets; a fighter drawn through the keyed passes, its
// own draws over its sheets with its keyed picture; the stage's tiles and pictures tinted with
// the weather's colour as the stage lists them) and the same stage draws untinted, with those
// it draws only untinted, the weather's skies (filtered and clamped along v), each blended and
// opaque, and objects drawn through a stencil mask over the fighters' sheets. Once a route has
// built its next match ahead, also that match's: player 1 against the opponent in the spare slot,
// and the scenery built for it. The loading screen prepares them once the battle has loaded, and
// the battle those of what it loads later, so that no battle frame waits for the driver to compile
// one. Each set once.
std::vector<platform::DrawStateSet> LoadedBattleDrawStates();

// What LoadedBattleDrawStates reads, by identity: the built fighters of the players' slots
// and the spare slot, the stage's live backgrounds with the stage last chosen, and the next
// match's scenery built ahead with its stage. While it stays equal, so do the sets.
struct LoadedBattleContents {
    std::array<const Character*, 3> fighters{};
    std::vector<const BackgroundBase*> backgrounds;
    int stage = -1;
    int prepared_stage = -1;
    bool operator==(const LoadedBattleContents&) const = default;
};
LoadedBattleContents ReadLoadedBattleContents();
