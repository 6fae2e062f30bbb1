#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "effects/pattern_data.h"
#include "engine/render/texture_handle.h"

// The pictures and sequences of one pattern file: texture handles in file order, every part
// loaded (in a container whose elements never move, since links and the map hold their
// addresses) and the map from sequence id to first part.
class PatternStore {
  public:
    using TextureLoader = std::function<TextureHandle(const std::string& path)>;

    PatternStore() = default;
    virtual ~PatternStore() = default;
    PatternStore(const PatternStore&) = delete;
    PatternStore& operator=(const PatternStore&) = delete;

    // Reads a pattern file through the game's file layer and loads its textures. A file
    // that is missing or malformed leaves the store as it was; a malformed one is reported
    // on standard error. Returns whether the file was loaded.
    bool LoadPatternFile(const std::string& path);

    // The same over bytes already in memory; `directory` prefixes every texture name.
    // On failure the store is unchanged and `error` (when given) says why.
    bool LoadPatternBuffer(const std::uint8_t* data, std::size_t size, const std::string& directory,
                           const TextureLoader& loadTexture, std::string* error = nullptr);

    std::vector<TextureHandle> textures;
    std::deque<PatternData> parts;
    SequenceMap sequences;
};

// Everything up to and including the last '/' or '\\', without a drive letter.
std::string PatternDirectory(const std::string& path);
