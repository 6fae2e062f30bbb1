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
// The column 810 and the bubble 815 (cradda_skill_objects.cpp).
std::span<const CraddaObject::Entry> SkillObjects();
// The curse orb 825 and the trap seal 827 (cradda_curse_objects.cpp).
std::span<const CraddaObject::Entry> CurseObjects();
// The geyser 850 of spell 600 (cradda_spell_objects.cpp).
std::span<const CraddaObject::Entry> SpellObjects();

}  // namespace cradda
