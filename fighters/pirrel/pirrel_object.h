#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Pirrel;

// Pirrel's pooled objects (ids 800-999): its bullets, shots, images, flashes, fields and
// sparks.
class PirrelObject : public FighterModuleObject<Pirrel, PirrelObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace pirrel {

// The groups of the object table, each in its own file.
// The bullet 800, the rising shot 801 and the bound shot 802 (pirrel_shot_objects.cpp).
std::span<const PirrelObject::Entry> ShotObjects();
// The mirror image 847, still image 848, attack flash 849, drift particle 980 and guard
// effect 998 (pirrel_state_objects.cpp).
std::span<const PirrelObject::Entry> StateObjects();

// The slot 0 skills' homing shot 810, splitting shot 811 and mine 812
// (pirrel_skill_shot_objects.cpp).
std::span<const PirrelObject::Entry> SkillShotObjects();
// The slot 1 skills' lance 815, beam fan 816 and rolling disc 817
// (pirrel_skill_slot1_objects.cpp).
std::span<const PirrelObject::Entry> SkillSlot1Objects();
// The fields 820, 821 and 861 and the orb 822 (pirrel_skill_slot2_objects.cpp).
std::span<const PirrelObject::Entry> SkillSlot2Objects();
// The slot 3 skills' gunner 825, blade ring 826 and orbiter 827
// (pirrel_skill_slot3_objects.cpp).
std::span<const PirrelObject::Entry> SkillSlot3Objects();
// The spell discs 850 and 853 (pirrel_spell_objects.cpp).
std::span<const PirrelObject::Entry> SpellObjects();
// The timed bomb 852, spell lance 854, shield 855 and burning orbs 856 and 857
// (pirrel_spell_card_objects.cpp).
std::span<const PirrelObject::Entry> SpellCardObjects();
// The ground field 858, aura 859 and mirror orb 860 (pirrel_spell_field_objects.cpp).
std::span<const PirrelObject::Entry> SpellFieldObjects();

}  // namespace pirrel
