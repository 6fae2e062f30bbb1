#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Tavren;

// Tavren's pooled objects (ids 800-999): every projectile and effect its actions spawn.
class TavrenObject : public CharacterObjectEx<Tavren, TavrenObject> {
  public:
    // The common entry, then the id's own set-up or the framework's.
    void EnterAction() override;
    // The id's per-frame program, or the framework's shared objects.
    void UpdateAction() override;

    using ActionTable = ModuleActionTable<TavrenObject, 800, 200>;
    using Entry = ModuleActionEntry<TavrenObject>;

    // The owning fighter as Tavren.
    Tavren& Owner() const { return *fighter; }
};

namespace tavren {

// The groups of the object table, each in its own file.
std::span<const TavrenObject::Entry> NormalAttackObjects();
std::span<const TavrenObject::Entry> StateObjects();
std::span<const TavrenObject::Entry> SkillSlot0Objects();
std::span<const TavrenObject::Entry> SkillSlot1Objects();
std::span<const TavrenObject::Entry> SkillSlot23Objects();
std::span<const TavrenObject::Entry> StoryFanObjects();
std::span<const TavrenObject::Entry> StorySatelliteObjects();
std::span<const TavrenObject::Entry> StoryDashObjects();
std::span<const TavrenObject::Entry> StoryVolleyObjects();
std::span<const TavrenObject::Entry> StorySceneObjects();

const TavrenObject::ActionTable& ObjectActions();

}  // namespace tavren
