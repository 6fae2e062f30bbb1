/*
 * Helpers for screen art that load a picture into a sprite, reach layout objects by id and ease a
 * counter. They keep no state of their own, and the object helpers do nothing for an id that
 * yields no object.
 */
#include "frontend/character_select/select_art.h"

#include "engine/core/cos_table.h"
#include "engine/layout/design_base.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/sprite.h"

TextureHandle LoadSprite(CSprite* sprite, const char* path, Pivot pivot) {
    TextureHandle texture = 0;
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&texture, path, &width, &height);
    // Without a texture the sprite is set up as an empty 0 by 0 cut, whatever sizes the load left
    // behind.
    if (texture == 0) width = height = 0;
    switch (pivot) {
        case Pivot::kTopLeft:
            sprite->SetupTopLeft(texture, 0, 0, width, height);
            break;
        case Pivot::kCentre:
            sprite->Setup(texture, 0, 0, width, height, width / 2, height / 2);
            break;
        case Pivot::kTopRight:
            sprite->Setup(texture, 0, 0, width, height, width, 0);
            break;
    }
    return texture;
}

CDesignObjectBase* FindObject(const CDesignBase& layout, int id) {
    CDesignObjectBase* object = nullptr;
    layout.GetObject(&object, id);
    return object;
}

void ShowObject(CDesignBase* layout, int id) {
    if (CDesignObjectBase* object = FindObject(*layout, id)) object->visible = 1;
}

void SetObjectOffset(CDesignBase* layout, int id, float x, float y) {
    if (CDesignObjectBase* object = FindObject(*layout, id)) {
        object->offset_x = x;
        object->offset_y = y;
    }
}

float SelectEase(int counter) {
    constexpr int kTop = 15;
    if (counter <= 0) return 0.0f;
    if (counter >= kTop) return 1.0f;
    // The cast keeps the division in floating point, as whole numbers would give 0 for counters 1
    // to 14; counter 6 passes on 0.4.
    return Square(static_cast<float>(counter) / kTop);
}
