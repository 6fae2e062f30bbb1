#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Cradda;

// Cradda's pooled objects (ids 800-999): its water, bullets, columns, bubbles and curses.
class CraddaObject : public FighterModuleObject<Cradda, CraddaObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace cradda {

// The groups of the object table, each in its own file.
// The water effects 989 (cradda_water_objects.cpp).
std::span<const CraddaObject::Entry> WaterObjects();
// The pond surface 990 and the guard spark 998 (cradda_state_objects.cpp).
std::span<const CraddaObject::Entry> StateObjects();
// The bullet 800 (cradda_bullet_objects.cpp).
std::span<const CraddaObject::Entry> BulletObjects();
// The bouncing shot 801 (cradda_shot_objects.cpp).
std::span<const CraddaObject::Entry> ShotObjects();
// The spray drop 808 (cradda_spray_objects.cpp).
std::span<const CraddaObject::Entry> SprayObjects();
// The rocks 807 (cradda_rock_objects.cpp).
std::span<const CraddaObject::Entry> RockObjects();
// The ground wave 805 (cradda_wave_objects.cpp), the charge orb 806 (cradda_orb_objects.cpp),
// the rock 809 (cradda_boulder_objects.cpp) and the hopper's pieces 811
// (cradda_hopper_objects.cpp).
std::span<const CraddaObject::Entry> WaveObjects();
std::span<const CraddaObject::Entry> OrbObjects();
std::span<const CraddaObject::Entry> BoulderObjects();
std::span<const CraddaObject::Entry> HopperObjects();
// The rock volley's pieces 812 (cradda_volley_objects.cpp).
std::span<const CraddaObject::Entry> VolleyObjects();
// The impact splash 820 (cradda_impact_objects.cpp).
std::span<const CraddaObject::Entry> ImpactObjects();
// The orbit drops 821 (cradda_orbit_objects.cpp) and the earth rush's wave and rocks 822
// (cradda_rush_objects.cpp).
std::span<const CraddaObject::Entry> OrbitObjects();
std::span<const CraddaObject::Entry> RushObjects();
// The whirl 816 and the ring's orbs 817 (cradda_whirl_objects.cpp).
std::span<const CraddaObject::Entry> WhirlObjects();
// The hex spring 826 (cradda_spring_objects.cpp).
std::span<const CraddaObject::Entry> SpringObjects();
// The column 810 and the bubble 815 (cradda_skill_objects.cpp).
std::span<const CraddaObject::Entry> SkillObjects();
// The curse orb 825 and the trap seal 827 (cradda_curse_objects.cpp).
std::span<const CraddaObject::Entry> CurseObjects();
// The geyser 850 of spell 600 (cradda_spell_objects.cpp), the stream shot 851 and the fan
// drop 853 (cradda_spell_objects_streams.cpp), the pillar 852 and the ball 854
// (cradda_spell_objects_pillars.cpp), the procession 855, the cannon 856, the well's bubbles
// 862, the shell 869 and its pieces 920 (cradda_spell_objects_summons.cpp), the spiral orb 857,
// the homing orb 859 and the stone 863 (cradda_spell_objects_air.cpp), the pit 858
// (cradda_spell_objects_pit.cpp).
std::span<const CraddaObject::Entry> SpellObjects();
std::span<const CraddaObject::Entry> StreamSpellObjects();
std::span<const CraddaObject::Entry> PillarSpellObjects();
std::span<const CraddaObject::Entry> SummonSpellObjects();
std::span<const CraddaObject::Entry> AirSpellObjects();
std::span<const CraddaObject::Entry> PitSpellObjects();

}  // namespace cradda
