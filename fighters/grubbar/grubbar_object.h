#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Grubbar;

// Grubbar's pooled objects (ids 800-999): its bullets, the hits its blows carry, the dust of
// its heavy landings and its guard spark.
class GrubbarObject : public FighterModuleObject<Grubbar, GrubbarObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace grubbar {

// The groups of the object table, each in its own file.
// The B bullets 800 and the C bullets 801 (grubbar_bullet_objects.cpp).
std::span<const GrubbarObject::Entry> BulletObjects();
// The hit 848 that rides with the A attacks (grubbar_riding_hit_objects.cpp).
std::span<const GrubbarObject::Entry> RidingHitObjects();
// The dust 971 and the guard spark 998 (grubbar_state_objects.cpp).
std::span<const GrubbarObject::Entry> StateObjects();
// The skill objects: 810-812 (grubbar_skill_objects_shots.cpp), 815 and 816
// (grubbar_skill_objects_beams.cpp), 820, 821, 825 and 826 (grubbar_skill_objects_ring.cpp).
std::span<const GrubbarObject::Entry> ShotSkillObjects();
std::span<const GrubbarObject::Entry> BeamSkillObjects();
std::span<const GrubbarObject::Entry> RingSkillObjects();
// The spell objects: the orbs 850, 853, 856 and 857 (grubbar_spell_objects.cpp), the
// launchers 851 and 854 and the blades 858 (grubbar_spell_objects_launchers.cpp), the curses
// 852 and 855 (grubbar_spell_objects_curses.cpp).
std::span<const GrubbarObject::Entry> SpellObjects();
std::span<const GrubbarObject::Entry> LauncherSpellObjects();
std::span<const GrubbarObject::Entry> CurseSpellObjects();

}  // namespace grubbar
