#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Jaspet;

// Jaspet's pooled objects (ids 800-999): its shots, blasts and effects.
class JaspetObject : public FighterModuleObject<Jaspet, JaspetObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace jaspet {

// The groups of the object table, each in its own file.
std::span<const JaspetObject::Entry> StateObjects();
// The dust and flashes 848 (jaspet_dust_objects.cpp).
std::span<const JaspetObject::Entry> DustObjects();
// The impact flash 800 and the shot 801 (jaspet_shot_objects.cpp).
std::span<const JaspetObject::Entry> ShotObjects();
// The crouching B's blast 802 (jaspet_blast_objects.cpp).
std::span<const JaspetObject::Entry> BlastObjects();
// The C attacks' orbs 805 and 806 (jaspet_orb_objects.cpp).
std::span<const JaspetObject::Entry> OrbObjects();
// The slot 1 skills' glow 810 and hand orb 812 (jaspet_skill_objects_slot1.cpp).
std::span<const JaspetObject::Entry> SkillObjectsSlot1();
// The slot 2 skills' wave 815, blast 816 and glow 817 (jaspet_skill_objects_slot2.cpp).
std::span<const JaspetObject::Entry> SkillObjectsSlot2();
// The slot 3 skills' rings 820, ground wave 821 and surge 822
// (jaspet_skill_objects_slot3.cpp).
std::span<const JaspetObject::Entry> SkillObjectsSlot3();
// The slot 4 skills' bursts 825, seeker 826 and arcing shots 827
// (jaspet_skill_objects_slot4.cpp).
std::span<const JaspetObject::Entry> SkillObjectsSlot4();
// The standing glows 817 and 861 (jaspet_standing_glow_objects.cpp).
std::span<const JaspetObject::Entry> StandingGlowObjects();
// The auras 850 and 851, blooms 854 and 855 and comets 858 (jaspet_spell_objects.cpp).
std::span<const JaspetObject::Entry> SpellObjects();
// The charged orb 852, beam 853 and streaks 856 (jaspet_charge_objects.cpp).
std::span<const JaspetObject::Entry> ChargeObjects();
// The fountain 857 and marks 859 (jaspet_mark_objects.cpp).
std::span<const JaspetObject::Entry> MarkObjects();

// The story objects 900-999 (jaspet_story_objects.cpp).
std::span<const JaspetObject::Entry> StoryObjects();

}  // namespace jaspet
