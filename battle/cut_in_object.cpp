/*
 * Slides a portrait in, holds it briefly and fades it out. Load or SetPicture supplies the picture
 * and leaves it idle, Start arms the slide, and then Update and Draw run each frame. The state
 * field ties them together: a negative value makes both Update and Draw return at once.
 */
#include "battle/cut_in_object.h"

#include <string>

#include "battle/frontend_services.h"
#include "engine/core/cos_table.h"
#include "engine/render/texture_manager.h"

CutInObject::~CutInObject() {
    if (texture != 0 && GetTextureManager()) GetTextureManager()->ReleaseTexture(texture);
}

void CutInObject::Load(std::uint32_t characterId, std::int32_t cutInSide) {
    const std::string path =
        "data/stand/cutin/" + GetFrontEndServices().GetCharacterFolderName(characterId) + ".bmp";
    TextureHandle loaded = 0;
    int width = 0;
    int height = 0;
    if (GetTextureManager())
        GetTextureManager()->LoadTexture(&loaded, path.c_str(), &width, &height);
    SetPicture(loaded, width, height, cutInSide);
}

void CutInObject::SetPicture(TextureHandle picture, int width, int height, std::int32_t cutInSide) {
    side = cutInSide;
    texture = picture;
    if (texture != 0) {
        // The whole picture but its last column, drawn from its top-left corner.
        sprite.SetupTopLeft(texture, 0, 0, width - 1, height);
        if (side == 1) {
            sprite.scale_x = -1.0f;
            sprite.scale_y = 1.0f;
        }
    }
    state = -1;
}

void CutInObject::Start() {
    state = 0;
    counter = 0;
    x = -640.0f;
    alpha = 128;
    sprite.SetColor(0x80FFFFFF);
}

void CutInObject::Update() {
    // The state on entry is kept so that the last line can tell whether this frame changed it.
    const std::int32_t entered = state;
    if (entered < 0) return;
    switch (entered) {
        case 0: {
            // Eases from -544 at counter 0 to -64 at counter 30, where the sine reaches 1. Side 1
            // mirrors this, from 1184 to 704.
            const double eased = (static_cast<double>(SinDegInt(3 * counter)) - 1.0) * 480.0 - 64.0;
            x = static_cast<float>(eased);
            if (side == 1) x = 640.0f - x;
            if (counter == 30) state = 1;
            break;
        }
        case 1:
            // The counter is 0 on the first frame here, so the pause lasts one update.
            if (counter == 0) state = 2;
            break;
        case 2:
            if (alpha != 0) {
                // Steps of 2 from 128 land exactly on 0 after 64 updates; the next one goes idle.
                alpha = static_cast<std::uint8_t>(alpha - 2);
            } else {
                state = -1;
            }
            sprite.SetColor(static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFF);
            break;
        default:
            break;
    }
    counter = state == entered ? counter + 1 : 0;
}

void CutInObject::Draw() {
    if (state < 0 || texture == 0) return;
    sprite.Draw(x, 32.0f);
}
