#include "battle/manager/character_factory.h"

#include <array>
#include <atomic>

namespace {

// Filled by the fighter modules as they are added; an empty entry builds nothing.
std::array<std::atomic<CharacterFactory>, kCharacterIdCount>& FactoryTable() {
    static std::array<std::atomic<CharacterFactory>, kCharacterIdCount> table{};
    return table;
}

}  // namespace

bool RegisterCharacterFactory(std::uint32_t characterId, CharacterFactory factory) {
    if (characterId >= kCharacterIdCount || characterId == kNoFighterId) return false;
    FactoryTable()[characterId].store(factory);
    return true;
}

Character* BuildCharacter(const PlayerSettings& settings) {
    const std::uint32_t id = settings.character;
    if (id >= kCharacterIdCount || id == kNoFighterId) return nullptr;
    CharacterFactory factory = FactoryTable()[id].load();
    return factory ? factory(settings) : nullptr;
}
