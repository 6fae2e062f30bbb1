#pragma once

#include <vector>

#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/object/character_object.h"
#include "effects/object_manager_base.h"

// The pool and live list of one fighter's objects (class O of fighter module F). A module
// only instantiates it: every operation has one body for all fighters. It keeps its fighter
// as a Character and sees it as an F only once objects are made, so that a fighter's base
// class may build its pool while the fighter itself is still being constructed.
template <typename F, typename O>
class CharacterObjectManager : public ICharacterObjectManager,
                               public TObjectManagerBase<O, CharacterObject> {
    using Pool = TObjectManagerBase<O, CharacterObject>;

  public:
    static constexpr std::size_t kPrebuiltObjects = 256;

    explicit CharacterObjectManager(Character* owner) : owner_(owner) {
        Pool::Prebuild(kPrebuiltObjects);
    }

    CharacterObject* CreateObject(CharacterObjectExBase* parent, Character* comboOwner,
                                  std::int16_t action, float x, float y, std::int8_t facing,
                                  std::int8_t layer, const float* params,
                                  std::int32_t count) override {
        // Null only when the pool holds its largest possible number of live objects.
        O* object = Pool::Create();
        if (!object) return nullptr;
        F* fighter = static_cast<F*>(owner_);
        object->fighter = fighter;
        object->ownerFighter = fighter;
        object->owner = fighter;
        object->textureList = fighter->textureList;
        object->sequenceMap = fighter->sequenceMap;
        object->AttachToParent(static_cast<O*>(parent));
        if (count > 0) {
            object->params.assign(static_cast<std::size_t>(count), 0.0f);
            if (params) std::copy(params, params + count, object->params.begin());
        }
        object->comboOwner = comboOwner;
        object->x = x;
        object->y = y;
        object->facing = facing;
        object->layer = layer;
        object->target = comboOwner ? comboOwner->target : nullptr;
        object->SetAction(action);
        return object;
    }

    void ReleaseAll() override { Pool::ReleaseAll(); }
    void UpdateAllStatus() override {
        Pool::ForEach([](CharacterObject* object) { object->UpdateStatus(); });
    }
    // Nothing moves or dies while the opponent holds this fighter frozen.
    void UpdateAll() override {
        if (owner_->target && owner_->target->freezeTimer > 0) return;
        Pool::ForEachRemoveDead([](CharacterObject* object) { object->UpdateUnlessFrozen(); });
    }
    void DrawLayer(std::int8_t layer) override {
        Pool::ForEach([layer](CharacterObject* object) { object->DrawIfLayer(layer); });
    }
    void DrawAllShadows() override {
        Pool::ForEach([](CharacterObject* object) { object->DrawShadow(); });
    }
    void DrawAllBoxes() override {
        Pool::ForEach([](CharacterObject* object) { object->DrawBoxes(); });
    }
    void RetargetAll(Character* from, Character* to) override {
        Pool::ForEach([from, to](CharacterObject* object) { object->ReplaceTarget(from, to); });
    }
    void ForgetCharacter(Character* gone) override {
        Pool::ForEachRemoveDead([this, gone](CharacterObject* object) {
            if (object->comboOwner == gone) object->comboOwner = owner_;
            if (object->target == gone) object->alive = 0;
        });
    }
    void ListObjects(std::vector<CharacterObject*>& objects) override {
        objects.assign(Pool::live.begin(), Pool::live.end());
    }
    std::size_t LiveCount() const override { return Pool::live.size(); }

  private:
    Character* owner_;
};
