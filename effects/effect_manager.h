#pragma once

#include <cstdint>
#include <string>

#include "effects/effect_object_base.h"
#include "effects/effect_parent_links.h"
#include "effects/object_manager_base.h"
#include "effects/pattern_resources.h"
#include "effects/pattern_store.h"

// What every effect manager offers its owner.
class IEffectManager {
  public:
    virtual ~IEffectManager() = default;
    virtual void Load(const std::string& path, std::int32_t count) = 0;
    virtual void Unload() = 0;
    virtual EffectObjectBase* Create(std::int32_t action, float x, float y, std::int8_t facing,
                                     std::int8_t layer, AnimationObject* parent) = 0;
    virtual void ClearObjects() = 0;
    virtual void UpdateAll() = 0;
    virtual void DrawLayer(std::int8_t layer) = 0;
    virtual void Reserved() = 0;
    virtual void DetachParent(const AnimationObject* object) = 0;
};

// A pool of effects of class T with the pictures and sequences of one pattern file.
template <typename T>
class CEffectManager : public IEffectManager,
                       public TObjectManagerBase<T, EffectObjectBase>,
                       public PatternStore {
    using Objects = TObjectManagerBase<T, EffectObjectBase>;

  public:
    CEffectManager() { EffectParentLinks::AddManager(this); }
    ~CEffectManager() override {
        // Leave the list first: the effects released below must not reach this manager
        // half destroyed.
        EffectParentLinks::RemoveManager(this);
        Objects::ReleaseAll();
    }

    void Load(const std::string& path, std::int32_t count) override {
        LoadPatternFile(path);
        Objects::Prebuild(count > 0 ? static_cast<std::size_t>(count) : 0);
    }

    void Unload() override {
        Objects::ReleaseAll();
        const auto& release = GetPatternResources().releaseTexture;
        for (TextureHandle texture : textures) {
            if (release) release(texture);
        }
        textures.clear();
    }

    // The new effect plays `action` from its first frame at the given place; null only when
    // the pool cannot grow.
    T* Create(std::int32_t action, float x, float y, std::int8_t facing, std::int8_t layer,
              AnimationObject* parent) override {
        T* effect = Objects::Create();
        if (!effect) return nullptr;
        effect->parent = parent;
        if (parent) EffectParentLinks::MarkParent(parent);
        effect->textureList = &textures;
        effect->sequenceMap = &sequences;
        effect->SetAction(static_cast<std::int16_t>(action));
        effect->x = x;
        effect->y = y;
        effect->facing = facing;
        effect->layer = layer;
        effect->EnterAction();
        return effect;
    }

    void ClearObjects() override { Objects::ReleaseAll(); }

    void UpdateAll() override {
        Objects::ForEachRemoveDead([](EffectObjectBase* effect) { effect->UpdateAction(); });
    }

    void DrawLayer(std::int8_t layer) override {
        Objects::ForEach([layer](EffectObjectBase* effect) { effect->DrawIfLayer(layer); });
    }

    void Reserved() override {}

    void DetachParent(const AnimationObject* object) override {
        Objects::ForEach([object](EffectObjectBase* effect) { effect->ClearParentIf(object); });
    }
};
