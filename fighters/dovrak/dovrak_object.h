#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Dovrak;

// Dovrak's pooled objects (ids 800-999): bullets, homing shots, chains, ground waves, discs,
// auras and the effects of its moves. The class adds no data of its own.
class DovrakObject : public FighterModuleObject<Dovrak, DovrakObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace dovrak {

// The groups of the object table, each in its own file.
// The bursting bullet 800 and the homing bullet 801 (dovrak_shot_objects.cpp).
std::span<const DovrakObject::Entry> ShotObjects();
// The normal attacks' effect 848, the drift particle 980 and the guard effect 998
// (dovrak_effect_objects.cpp).
std::span<const DovrakObject::Entry> EffectObjects();
// The puff 810, the rush effect 811, the orb 815 and the lance 817
// (dovrak_skill_objects_slot01.cpp).
std::span<const DovrakObject::Entry> SkillObjectsSlot01();
// The chains 816 and 857 (dovrak_chain_objects.cpp).
std::span<const DovrakObject::Entry> ChainObjects();
// The rise effect 820, the ring shot 821, the dive effect 825, the stomp's waves 826 and the
// disc 827 (dovrak_skill_objects_slot23.cpp).
std::span<const DovrakObject::Entry> SkillObjectsSlot23();
// The spell objects 850-856, 858 and 859 (dovrak_spell_objects.cpp).
std::span<const DovrakObject::Entry> SpellObjects();
// The story objects 900-903 (dovrak_story_objects.cpp).
std::span<const DovrakObject::Entry> StoryObjects();

}  // namespace dovrak
