// Heltor's spell cards and system-card actions as one group of the fighter's action table.
#include <vector>

#include "fighters/heltor/heltor_spells.h"

namespace heltor {

std::span<const Heltor::Entry> SpellActions() {
    static const std::vector<Heltor::Entry> entries = [] {
        std::vector<Heltor::Entry> all;
        for (const auto group : {StarSpells(), GroundSpells(), BeamSpells(), BombSpells()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return entries;
}

}  // namespace heltor
