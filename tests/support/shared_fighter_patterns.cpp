#include "support/shared_fighter_patterns.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "battle/pattern/character_pattern_reader.h"

namespace {

// What one read of a fighter's file did to the map and textures a fighter starts with (the
// common pattern's), kept apart from the common parts: each test suite reads the common
// pattern again, so its parts live at other addresses in the next suite.
struct SharedPattern {
    bool loaded = false;
    // The starting state the read was made on; a fighter starting from another reads the
    // file itself.
    std::size_t textureBase = 0;
    std::vector<std::int32_t> baseIds;
    CharacterSequenceStore store;
    // Ids the file set to its own parts.
    std::vector<std::pair<std::int32_t, CharacterSequence*>> ownParts;
    // Ids the file aliased to a starting part: (new id, an id of that part in the start).
    std::vector<std::pair<std::int32_t, std::int32_t>> startAliases;
    CharacterTextureList ownTextures;
};

std::vector<std::int32_t> IdsOf(const CharacterSequenceMap& map) {
    std::vector<std::int32_t> ids;
    ids.reserve(map.size());
    for (const auto& entry : map) ids.push_back(entry.first);
    return ids;
}

SharedPattern ReadOnce(const std::string& folder, int palette, const CharacterSequenceMap& start,
                       const CharacterTextureList& startTextures) {
    SharedPattern read;
    read.textureBase = startTextures.size();
    read.baseIds = IdsOf(start);
    CharacterSequenceMap map = start;
    CharacterTextureList textures = startTextures;
    read.loaded = LoadCharacterPattern(folder, palette, map, read.store, textures);
    if (!read.loaded) return read;
    std::set<const CharacterSequence*> own;
    for (const CharacterSequence& part : read.store) own.insert(&part);
    std::map<const CharacterSequence*, std::int32_t> startIdOf;
    for (const auto& [id, part] : start) startIdOf.emplace(part, id);
    for (const auto& [id, part] : map) {
        if (own.count(part) != 0) {
            read.ownParts.emplace_back(id, part);
            continue;
        }
        const auto unchanged = start.find(id);
        if (unchanged == start.end() || unchanged->second != part) {
            read.startAliases.emplace_back(id, startIdOf.at(part));
        }
    }
    read.ownTextures.assign(textures.begin() + static_cast<std::ptrdiff_t>(read.textureBase),
                            textures.end());
    return read;
}

}  // namespace

bool LoadSharedFighterPattern(const std::string& folder, int palette, CharacterSequenceMap& map,
                              CharacterSequenceStore& store, CharacterTextureList& textures) {
    // Alive to the end of the process: fighters of later tests map the same parts.
    static std::map<std::pair<std::string, int>, SharedPattern> patterns;
    const auto key = std::make_pair(folder, palette);
    auto found = patterns.find(key);
    if (found == patterns.end()) {
        SharedPattern read = ReadOnce(folder, palette, map, textures);
        // A failed read is not kept: it reported itself and changed nothing.
        if (!read.loaded) return false;
        found = patterns.emplace(key, std::move(read)).first;
    }
    const SharedPattern& shared = found->second;
    // Frames index textures past the ones held when the file was read, and the file's
    // aliases resolved against the ids held then.
    if (textures.size() != shared.textureBase || IdsOf(map) != shared.baseIds) {
        return LoadCharacterPattern(folder, palette, map, store, textures);
    }
    const CharacterSequenceMap start = map;
    for (const auto& [id, startId] : shared.startAliases) map[id] = start.at(startId);
    for (const auto& [id, part] : shared.ownParts) map[id] = part;
    textures.insert(textures.end(), shared.ownTextures.begin(), shared.ownTextures.end());
    return true;
}

OwnFighterPatterns::OwnFighterPatterns() : shared_(InstallFighterPatternLoader(nullptr)) {}

OwnFighterPatterns::~OwnFighterPatterns() {
    InstallFighterPatternLoader(shared_);
}
