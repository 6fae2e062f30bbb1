#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Tavren;

// Tavren's pooled objects (ids 800-999): every projectile and effect its actions spawn.
class TavrenObject : public FighterModuleObject<Tavren, TavrenObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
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

}  // namespace tavren
