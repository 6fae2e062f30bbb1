// Heltor's spell objects as one group of the object table.
#include <vector>

#include "fighters/heltor/heltor_spells_objects.h"

namespace heltor {

std::span<const HeltorObject::Entry> SpellObjects() {
    static const std::vector<HeltorObject::Entry> entries = [] {
        std::vector<HeltorObject::Entry> all;
        for (const auto group : {StarSpellObjects(), BombSpellObjects(), PillarSpellObjects(),
                                 OrbSpellObjects(), RainbowSpellObjects()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return entries;
}

}  // namespace heltor
