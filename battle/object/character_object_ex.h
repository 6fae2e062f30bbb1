#pragma once

#include <algorithm>
#include <vector>

#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/object/character_object.h"

// The object class of fighter module F is O, derived from CharacterObjectEx<F, O>; it gives
// only UpdateAction and EnterAction.
template <typename F, typename O>
class CharacterObjectEx : public CharacterObjectExBase {
  public:
    CharacterObjectEx() = default;
    // Leaves the parent's children; the children outlive it without a parent.
    ~CharacterObjectEx() override {
        if (parent) {
            auto& siblings = parent->children;
            // Compared by address: this object is no longer an O while it is destroyed, and
            // O's only base is this class, so both pointers hold the same address.
            const void* self = this;
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [self](const O* entry) { return entry == self; });
            if (it != siblings.end()) siblings.erase(it);
        }
        for (O* child : children) {
            child->parent = nullptr;
            child->parentObject = nullptr;
        }
    }

    CharacterObject* CreateObject(std::int16_t newAction, float newX, float newY,
                                  std::int8_t newFacing, std::int8_t newLayer,
                                  const float* newParams, std::int32_t count) override {
        return fighter->objects->CreateObject(nullptr, comboOwner, newAction, newX, newY, newFacing,
                                              newLayer, newParams, count);
    }
    CharacterObject* CreateChildObject(std::int16_t newAction, float newX, float newY,
                                       std::int8_t newFacing, std::int8_t newLayer,
                                       const float* newParams, std::int32_t count) override {
        return fighter->objects->CreateObject(this, comboOwner, newAction, newX, newY, newFacing,
                                              newLayer, newParams, count);
    }

    void AttachToParent(O* newParent) {
        if (!newParent) return;
        parent = newParent;
        parentObject = newParent;
        newParent->children.push_back(static_cast<O*>(this));
    }

    F* fighter = nullptr;
    O* parent = nullptr;
    std::vector<O*> children;  // in creation order
};
