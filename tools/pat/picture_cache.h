#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "effects/pattern_store.h"
#include "tools/pat/picture_file.h"

// The pictures behind a pattern's texture list, each file read once, when a frame first
// shows it. Texture handles are 1-based indices into `texturePaths`.
class PictureCache {
  public:
    PictureCache(const std::vector<TextureHandle>& textures,
                 const std::vector<std::string>& texturePaths)
        : textures_(textures), texturePaths_(texturePaths) {}

    // Null when the index or its handle names no texture; an empty (transparent) picture when
    // the file cannot be shown.
    const Picture* Find(std::int32_t textureIndex);
    // A texture asked for could not be shown.
    bool AnyUnreadable() const { return unreadable_; }

  private:
    const std::vector<TextureHandle>& textures_;
    const std::vector<std::string>& texturePaths_;
    std::map<std::size_t, Picture> pictures_;
    bool unreadable_ = false;
};
