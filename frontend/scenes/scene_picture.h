#pragma once

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"

// One picture a scene loads and the sprite that shows it whole. A missing picture draws
// nothing.
struct ScenePicture {
    ScenePicture() = default;
    ~ScenePicture() { Release(); }
    ScenePicture(const ScenePicture&) = delete;
    ScenePicture& operator=(const ScenePicture&) = delete;

    // Releases the previous picture, loads the new one and places the sprite's pivot at
    // (pivot_x, pivot_y) of it; false when it cannot be loaded.
    bool Load(const char* path, float pivot_x = 0.0f, float pivot_y = 0.0f);
    // Pivot at the middle of the picture (half a pixel up and left, so an even-sized
    // picture turns about its true centre).
    bool LoadCentred(const char* path);
    void Release();
    // The pivot at (x, y), scaled, turned and coloured by the sprite's fields.
    void Draw(float x, float y);

    TextureHandle texture = 0;
    CSprite sprite;
    int width = 0;
    int height = 0;
};
