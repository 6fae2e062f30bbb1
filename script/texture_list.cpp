/*
 * Keeps textures and sprites in step, one of each per frame, and gives every non-zero handle back
 * when the list empties.
 */
#include "script/texture_list.h"

#include "engine/render/texture_manager.h"

void TextureList::Add(TextureHandle texture, const CSpriteEx& sprite) {
    textures.push_back(texture);
    sprites.push_back(sprite);
}

void TextureList::Clear() {
    for (TextureHandle texture : textures) {
        if (texture != 0) GetTextureManager()->ReleaseTexture(texture);
    }
    textures.clear();
    sprites.clear();
}
