/*
 * Expands the generated fighter list twice, first to declare each folder's Descriptor() and then
 * to collect their addresses in one table. The table is built on the first call and serves both
 * the look-up by id and the registration of the create functions.
 */
#include "fighters/fighter_modules.h"

#include <algorithm>

#include "battle/manager/character_factory.h"
#include "fighters/fighter_descriptor.h"

// The build writes one VELMORA_FIGHTER(folder) line per fighter folder with a descriptor.
#define VELMORA_FIGHTER(folder)            \
    namespace folder {                     \
    const FighterDescriptor& Descriptor(); \
    }
#include "fighter_module_list.inc"
#undef VELMORA_FIGHTER

const std::vector<const FighterDescriptor*>& FighterDescriptors() {
    static const std::vector<const FighterDescriptor*> descriptors = [] {
        std::vector<const FighterDescriptor*> list = {
#define VELMORA_FIGHTER(folder) &folder::Descriptor(),
#include "fighter_module_list.inc"
#undef VELMORA_FIGHTER
        };
        std::sort(list.begin(), list.end(),
                  [](const FighterDescriptor* a, const FighterDescriptor* b) {
                      return a->characterId < b->characterId;
                  });
        return list;
    }();
    return descriptors;
}

const FighterDescriptor* FindFighterDescriptor(std::uint32_t characterId) {
    // Should two modules share an id, the first in the sorted list is returned, and std::sort does
    // not fix which of them that is.
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        if (descriptor->characterId == characterId) return descriptor;
    }
    return nullptr;
}

void RegisterFighterModules() {
    for (const FighterDescriptor* descriptor : FighterDescriptors()) {
        RegisterCharacterFactory(descriptor->characterId, descriptor->create);
    }
}
