#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Halmet;

// Halmet's pooled objects (ids 800-999): its bullets, spirits, waves and effects.
class HalmetObject : public FighterModuleObject<Halmet, HalmetObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace halmet {

// The groups of the object table, each in its own file.
// The drift particle 980 and the guard aura 998 (halmet_state_objects.cpp).
std::span<const HalmetObject::Entry> StateObjects();
// The limb effects 848 of the normals (halmet_limb_objects.cpp).
std::span<const HalmetObject::Entry> LimbObjects();
// The butterfly bullets 800 of the B attacks (halmet_butterfly_objects.cpp).
std::span<const HalmetObject::Entry> ButterflyObjects();
// The waves and ghost 801 of the C attacks (halmet_wave_objects.cpp).
std::span<const HalmetObject::Entry> WaveObjects();

// The skills' objects by slot: 810-812, 815-817, 820-822, 825-827
// (halmet_skill_objects_slot0.cpp to halmet_skill_objects_slot3.cpp).
std::span<const HalmetObject::Entry> SkillObjectsSlot0();
std::span<const HalmetObject::Entry> SkillObjectsSlot1();
std::span<const HalmetObject::Entry> SkillObjectsSlot2();
std::span<const HalmetObject::Entry> SkillObjectsSlot3();

// The spells' objects: 850, 853 and 856 (halmet_spell_objects_spirals.cpp), 851 and 854
// (halmet_spell_objects_waves.cpp), 852 and 855 (halmet_spell_objects_souls.cpp), 857 and
// 858 (halmet_spell_objects_beams.cpp), 859 and 869 (halmet_spell_objects_tree.cpp).
std::span<const HalmetObject::Entry> SpiralSpellObjects();
std::span<const HalmetObject::Entry> WaveSpellObjects();
std::span<const HalmetObject::Entry> SoulSpellObjects();
std::span<const HalmetObject::Entry> BeamSpellObjects();
std::span<const HalmetObject::Entry> TreeSpellObjects();
// The story opponent's closing rings 900 (halmet_story_rings.cpp), bouncing orbs 901 and
// their bullets 902 (halmet_story_orbs.cpp), the barrage's spirits 920 and the final form's
// aura 922 (halmet_story_final.cpp).
std::span<const HalmetObject::Entry> StoryRingObjects();
std::span<const HalmetObject::Entry> StoryOrbObjects();
std::span<const HalmetObject::Entry> StoryFinalObjects();

}  // namespace halmet
