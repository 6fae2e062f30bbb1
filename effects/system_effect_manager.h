#pragma once

#include <cstdint>

#include "effects/object_manager_base.h"
#include "effects/system_effect_object.h"
#include "engine/render/draw_backend.h"

// The pooled system effects of a scenario player, drawn in creation order.
template <typename T = SystemEffectObject>
class SystemEffectManager : public TObjectManagerBase<T, SystemEffectObjectBase> {
    using Objects = TObjectManagerBase<T, SystemEffectObjectBase>;

  public:
    // A new effect showing the whole image with its top-left corner at (x, y), started on
    // its timing. An image that cannot be loaded gives texture 0 and an empty quad; the
    // effect still lives its timing. Null only when the pool cannot grow.
    T* CreateFromImage(const char* path, std::int16_t kind, float x, float y) {
        T* effect = Objects::Create();
        if (!effect) return nullptr;
        IDrawBackend& backend = GetDrawBackend();
        effect->texture = backend.LoadTexture(path);
        int width = 0;
        int height = 0;
        if (effect->texture != 0) backend.GetTextureSize(effect->texture, &width, &height);
        effect->sprite.Setup(effect->texture, 0, 0, width, height, 0, 0);
        effect->x = x;
        effect->y = y;
        effect->kind = kind;
        effect->Init();
        return effect;
    }

    // One frame of every effect; each that died is released at once.
    void UpdateAll() {
        Objects::ForEachRemoveDead([](SystemEffectObjectBase* effect) { effect->Update(); });
    }

    void DrawAll() {
        Objects::ForEach([](SystemEffectObjectBase* effect) { effect->Draw(); });
    }
};
