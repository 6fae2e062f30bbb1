#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Gorra;

// Gorra's pooled objects (ids 800-999): its shots, auras, orbs and effects.
class GorraObject : public FighterModuleObject<Gorra, GorraObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace gorra {

// The groups of the object table, each in its own file.
// The drift particle 980, the flash 990, the scene's burst 997 and the guard flash 998
// (gorra_state_objects.cpp).
std::span<const GorraObject::Entry> StateObjects();
// The shots 800, 801, 804 and 807 of the normals (gorra_shot_objects.cpp).
std::span<const GorraObject::Entry> ShotObjects();
// The skills' objects of slot 0: 810, 811 and 812 (gorra_skill_objects_slot0.cpp).
std::span<const GorraObject::Entry> SkillObjectsSlot0();
// The skills' objects of slot 1: the trails 815, 816, the back shot 817 and the leap's
// shot 822 (gorra_skill_objects_slot1.cpp).
std::span<const GorraObject::Entry> SkillObjectsSlot1();
// The skills' objects of slot 2: the hover's body 820 and the shards 821
// (gorra_skill_objects_slot2.cpp).
std::span<const GorraObject::Entry> SkillObjectsSlot2();
// The skills' objects of slot 3: 825, 826, 827 and the aura 861 that spell 611 shares
// with 826 (gorra_skill_objects_slot3.cpp).
std::span<const GorraObject::Entry> SkillObjectsSlot3();
// The spells' objects 850, 851, 855 and 862 (gorra_spell_objects.cpp), and 852, 857 and 858
// (gorra_spell_fields.cpp).
std::span<const GorraObject::Entry> SpellObjects();
std::span<const GorraObject::Entry> SpellFieldObjects();
// The body 853 of spell 603 (gorra_spell_body.cpp).
std::span<const GorraObject::Entry> SpellBodyObjects();
// The streaks, beams and flashes 856 of spell 606 (gorra_spell_streaks.cpp).
std::span<const GorraObject::Entry> SpellStreakObjects();
// The story opponent's sweeping shots 901 and walker 902 (gorra_story_objects.cpp).
std::span<const GorraObject::Entry> StoryObjects();
// The carrier 900 of the carried dash (gorra_story_carrier_object.cpp) and the shots 903 of
// the barrage (gorra_story_barrage_objects.cpp).
std::span<const GorraObject::Entry> StoryCarrierObjects();
std::span<const GorraObject::Entry> StoryBarrageObjects();

}  // namespace gorra
