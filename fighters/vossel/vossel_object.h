#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Vossel;

// Vossel's pooled objects (ids 800-999): its orbs, shots, lasers, flames, the companion orb
// and the guard spark.
class VosselObject : public FighterModuleObject<Vossel, VosselObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();

    // Placed on an ellipse around (cx, cy): radius r at angle t (degrees), stretched by
    // (sx, sy), the pair turned by `rot` degrees, x along the facing.
    void PlaceOnEllipse(float r, float t, float rot, float cx, float cy, float sx, float sy);
};

namespace vossel {

// The groups of the object table, each in its own file.
// The orb family 800 and the big orb 801 (vossel_orb_objects.cpp).
std::span<const VosselObject::Entry> OrbObjects();
// The spread shot 802 and the laser 803 (vossel_shot_objects.cpp).
std::span<const VosselObject::Entry> ShotObjects();
// The flames 848 that ride the fighter (vossel_flame_objects.cpp).
std::span<const VosselObject::Entry> FlameObjects();
// The skills' objects: the suns 810 and the sky beam 815 (vossel_skill_objects.cpp).
std::span<const VosselObject::Entry> SkillObjects();
// The rush's aura and flames 811 and the grab's flame 812 (vossel_rush_objects.cpp); the
// flame pillar 816 and the dash's aura and flame ball 817 (vossel_pillar_objects.cpp).
std::span<const VosselObject::Entry> RushObjects();
std::span<const VosselObject::Entry> PillarObjects();
// The rising orb 820 (vossel_rising_orb_objects.cpp), the second orb 821
// (vossel_second_orb_objects.cpp) and the fan's orbs 822 (vossel_fan_objects.cpp); the
// flight's flames 825 and the flare's flames 826 (vossel_flight_objects.cpp) and the mark 827
// (vossel_mark_objects.cpp).
std::span<const VosselObject::Entry> RisingOrbObjects();
std::span<const VosselObject::Entry> SecondOrbObjects();
std::span<const VosselObject::Entry> FanObjects();
std::span<const VosselObject::Entry> FlightObjects();
std::span<const VosselObject::Entry> MarkObjects();
// The spells' objects: the fireballs 854 of spell 604 (vossel_spell_objects.cpp).
std::span<const VosselObject::Entry> SpellObjects();
// The spell sun 850 and the shared effect 970 with the declaration band
// (vossel_sun_objects.cpp).
std::span<const VosselObject::Entry> SunObjects();
// The beams 851 and 852 (vossel_beam_objects.cpp); the small sun 853
// (vossel_small_sun_objects.cpp).
std::span<const VosselObject::Entry> BeamObjects();
std::span<const VosselObject::Entry> SmallSunObjects();
// The great fireballs 855 and 856 (vossel_fireball_objects.cpp); the runner 857 and its
// pillars (vossel_runner_objects.cpp).
std::span<const VosselObject::Entry> FireballObjects();
std::span<const VosselObject::Entry> RunnerObjects();
// The dashing spells' objects 858-860 (vossel_dash_objects.cpp); the sun shield 861 and the
// sun aura 866 (vossel_shield_objects.cpp).
std::span<const VosselObject::Entry> DashObjects();
std::span<const VosselObject::Entry> ShieldObjects();
// The great sun 862 (vossel_great_sun_objects.cpp); the gathering aura and its sun 864
// (vossel_aura_objects.cpp); the sun aura 866 is in vossel_shield_objects.cpp.
std::span<const VosselObject::Entry> GreatSunObjects();
std::span<const VosselObject::Entry> AuraObjects();
// The hovering sun 863 of spell 613 (vossel_hovering_sun_objects.cpp).
std::span<const VosselObject::Entry> HoveringSunObjects();
// The drift particle 980, the companion orb 990 and the guard spark 998
// (vossel_state_objects.cpp).
std::span<const VosselObject::Entry> StateObjects();
// A companion orb 990 that fades once the fighter has left spell 602, which made it.
void KeepToSpell(VosselObject& orb);

}  // namespace vossel
