#pragma once

#include <cstddef>
#include <deque>

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite_ex.h"

// The frames of one timeline layer: the textures it owns and one sprite per frame (handle 0
// for a plain rectangle).
class TextureList {
  public:
    TextureList() = default;
    ~TextureList() { Clear(); }
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;

    // Takes the texture over with the frame's sprite.
    void Add(TextureHandle texture, const CSpriteEx& sprite);
    // Releases every texture, front first, then drops the sprites.
    void Clear();

    size_t Count() const { return sprites.size(); }

    std::deque<TextureHandle> textures;
    std::deque<CSpriteEx> sprites;
};
