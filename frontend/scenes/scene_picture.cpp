/*
 * Pairs a texture with a sprite covering all of it; handle 0 means no picture, and Draw and
 * Release then skip it.
 */
#include "frontend/scenes/scene_picture.h"

#include "engine/render/texture_manager.h"

bool ScenePicture::Load(const char* path, float pivot_x, float pivot_y) {
    Release();
    GetTextureManager()->LoadTexture(&texture, path, &width, &height);
    if (texture == 0) {
        width = height = 0;
        return false;
    }
    sprite.SetupTopLeft(texture, 0, 0, width, height);
    sprite.centre_x = pivot_x;
    sprite.centre_y = pivot_y;
    return true;
}

bool ScenePicture::LoadCentred(const char* path) {
    if (!Load(path)) return false;
    // A width of 64 gives 31.5, midway between pixels 31 and 32.
    sprite.centre_x = static_cast<float>(width) * 0.5f - 0.5f;
    sprite.centre_y = static_cast<float>(height) * 0.5f - 0.5f;
    return true;
}

void ScenePicture::Release() {
    if (texture != 0) GetTextureManager()->ReleaseTexture(texture);
    // Clearing the handle lets the destructor follow an explicit Release without releasing twice.
    texture = 0;
    sprite.texture = 0;
}

void ScenePicture::Draw(float x, float y) {
    if (texture != 0) sprite.Draw(x, y);
}
