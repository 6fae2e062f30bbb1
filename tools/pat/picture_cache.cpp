/*
 * Resolves a frame's texture index to a handle and keeps one picture per handle.
 */
#include "tools/pat/picture_cache.h"

const Picture* PictureCache::Find(std::int32_t textureIndex) {
    if (textureIndex < 0 || static_cast<std::size_t>(textureIndex) >= textures_.size()) {
        return nullptr;
    }
    const std::size_t handle = textures_[static_cast<std::size_t>(textureIndex)];
    if (handle < 1 || handle > texturePaths_.size()) return nullptr;
    // A failed load stays here as an empty picture, so its file is not read again.
    auto [slot, added] = pictures_.try_emplace(handle);
    if (added) {
        slot->second = LoadPictureFile(texturePaths_[handle - 1]);
        unreadable_ |= slot->second.argb.empty();
    }
    return &slot->second;
}
