#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "battle/pattern/character_sequence.h"

// The three containers a fighter pattern file fills.
struct CharacterPatternTarget {
    CharacterSequenceMap* sequenceMap = nullptr;
    CharacterSequenceStore* sequenceStore = nullptr;
    CharacterTextureList* textureList = nullptr;
};

// Reads "data/character/<folder>/<folder>.pat" into the containers: loads the palette
// ("palette%03d", or its "b" variant, see character_palette.h), appends the file's textures
// to the texture list (frames index them after the textures it held before), adds the
// file's parts to the store and maps its ids, a later id replacing an earlier one. A
// missing file is reported and changes nothing; so does a malformed one.
bool LoadCharacterPattern(const std::string& folder, int palette, CharacterSequenceMap& map,
                          CharacterSequenceStore& store, CharacterTextureList& textures);

// How a fighter reads its own pattern (Character::LoadResources): LoadCharacterPattern, or
// the loader installed in its place. A test process installs one that reads each file once
// and lets every fighter it makes share the parts (a fighter only reads its parts, as every
// fighter shares the common pattern's). Null puts LoadCharacterPattern back; the loader
// installed before is returned.
using FighterPatternLoader = bool (*)(const std::string& folder, int palette,
                                      CharacterSequenceMap& map, CharacterSequenceStore& store,
                                      CharacterTextureList& textures);
FighterPatternLoader InstallFighterPatternLoader(FighterPatternLoader loader);
bool LoadFighterPattern(const std::string& folder, int palette, CharacterSequenceMap& map,
                        CharacterSequenceStore& store, CharacterTextureList& textures);

// The same over bytes already in memory. `imageDirectory` prefixes every image name and
// `loadTexture` makes each texture (null: every handle 0). On failure nothing changes and
// `error` (when given) says why.
bool ReadCharacterPattern(const std::uint8_t* data, std::size_t size,
                          const std::string& imageDirectory,
                          const std::function<TextureHandle(const std::string&)>& loadTexture,
                          const CharacterPatternTarget& target, std::string* error = nullptr);
