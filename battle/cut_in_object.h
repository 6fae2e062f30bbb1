#pragma once

#include <cstdint>

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"

// The fighter's large portrait that slides in from its side of the screen and fades out
// when a spell card is used or declared.
class CutInObject {
  public:
    CutInObject() = default;
    ~CutInObject();
    CutInObject(const CutInObject&) = delete;
    CutInObject& operator=(const CutInObject&) = delete;

    // Loads the portrait of the character; side 1 mirrors it. Leaves it idle.
    void Load(std::uint32_t characterId, std::int32_t cutInSide);
    // Takes a loaded portrait (owned from now on) of that size; as Load does with its file.
    void SetPicture(TextureHandle picture, int width, int height, std::int32_t cutInSide);
    // Starts (or restarts) the slide at half opacity.
    void Start();
    // One frame of the slide, the pause and the fade.
    void Update();
    // Draws the portrait while it shows; a missing picture draws nothing.
    void Draw();

    TextureHandle texture = 0;
    CSprite sprite;
    std::int32_t side = 0;
    std::int32_t state = -1;  // -1 idle, 0 sliding in, 1 arrived, 2 fading out
    std::int32_t counter = 0;
    float x = 0.0f;
    std::uint8_t alpha = 0;
};
