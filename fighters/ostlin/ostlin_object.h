#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Ostlin;

// Ostlin's pooled objects (ids 800-999): every projectile, effect and indicator it spawns.
class OstlinObject : public FighterModuleObject<Ostlin, OstlinObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace ostlin {

// The groups of the object table, each in its own file.
std::span<const OstlinObject::Entry> StateObjects();
// The mist 848 and the glint 990 of the normal attacks (ostlin_attack_effects.cpp).
std::span<const OstlinObject::Entry> AttackEffectObjects();

// The shards 800-802 of the B attacks (ostlin_shard_objects.cpp).
std::span<const OstlinObject::Entry> ShardObjects();
// The shot 805 and the orb 806 of the C attacks (ostlin_shot_objects.cpp).
std::span<const OstlinObject::Entry> ShotObjects();
// The block 808 of the held C attacks (ostlin_held_block_object.cpp).
std::span<const OstlinObject::Entry> HeldBlockObjects();
// The objects of skill slots 1 and 4 (ostlin_skill_objects_slot1.cpp, _slot4.cpp).
std::span<const OstlinObject::Entry> SkillSlot1Objects();
std::span<const OstlinObject::Entry> SkillSlot4Objects();
// The objects of skill slots 2 and 3 (ostlin_skill_objects_slot2.cpp, _slot3.cpp).
std::span<const OstlinObject::Entry> SkillSlot2Objects();
std::span<const OstlinObject::Entry> SkillSlot3Objects();
// The objects of the spells (ostlin_spell_objects_shots.cpp, _aura_beam.cpp).
std::span<const OstlinObject::Entry> SpellShotObjects();
std::span<const OstlinObject::Entry> SpellAuraBeamObjects();
// (ostlin_spell_objects_ground.cpp, _orb_vortex.cpp)
std::span<const OstlinObject::Entry> SpellGroundObjects();
std::span<const OstlinObject::Entry> SpellOrbVortexObjects();
// The story and scenario objects 900, 910, 980 and 999 (ostlin_story_objects.cpp).
std::span<const OstlinObject::Entry> StoryObjects();

}  // namespace ostlin
