#include "battle/manager/character_factory.h"

#include <array>
#include <atomic>

namespace {

// Filled by the fighter modules as they are added; an empty entry builds nothing. The last
// entry is the test fighter's.
constexpr std::size_t kTestEntry = kCharacterIdCount;
std::array<std::atomic<CharacterFactory>, kCharacterIdCount + 1>& FactoryTable() {
    static std::array<std::atomic<CharacterFactory>, kCharacterIdCount + 1> table{};
    return table;
}

// The table entry of an id, or null for an id that takes none.
std::atomic<CharacterFactory>* Entry(std::uint32_t characterId) {
    if (characterId == kTestFighterId) return &FactoryTable()[kTestEntry];
    if (characterId >= kCharacterIdCount || characterId == kNoFighterId) return nullptr;
    return &FactoryTable()[characterId];
}

}  // namespace

bool RegisterCharacterFactory(std::uint32_t characterId, CharacterFactory factory) {
    std::atomic<CharacterFactory>* entry = Entry(characterId);
    if (!entry) return false;
    entry->store(factory);
    return true;
}

bool HasCharacterFactory(std::uint32_t characterId) {
    std::atomic<CharacterFactory>* entry = Entry(characterId);
    return entry && entry->load() != nullptr;
}

Character* BuildCharacter(const PlayerSettings& settings) {
    std::atomic<CharacterFactory>* entry = Entry(settings.character);
    CharacterFactory factory = entry ? entry->load() : nullptr;
    return factory ? factory(settings) : nullptr;
}
