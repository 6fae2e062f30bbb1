#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Vindra;

// Vindra's pooled objects (ids 800-999): its blades, slashes, circling blades and the
// objects of its spells.
class VindraObject : public FighterModuleObject<Vindra, VindraObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace vindra {

// The groups of the object table, each in its own file.
std::span<const VindraObject::Entry> StateObjects();
// The blades 800 and 801 and the slash 849 (vindra_blade_objects.cpp).
std::span<const VindraObject::Entry> BladeObjects();
// The fan blade 803 (vindra_fan_objects.cpp).
std::span<const VindraObject::Entry> FanObjects();
// The knives of the skills: 810 and 820 (vindra_skill_objects_slot0.cpp), 811 and 821
// (vindra_skill_objects_slot1.cpp).
std::span<const VindraObject::Entry> SkillObjectsSlot0();
std::span<const VindraObject::Entry> SkillObjectsSlot1();
// The ring knives 815 of 505 and 506 (vindra_ring_objects.cpp) and the bouncing knife 816
// of 525 and 526 (vindra_bouncing_objects.cpp).
std::span<const VindraObject::Entry> RingObjects();
std::span<const VindraObject::Entry> BouncingObjects();
// The fan knife 812 and the passing jump's effects 813 (vindra_fan_knife_objects.cpp).
std::span<const VindraObject::Entry> FanKnifeObjects();
// The counter knives 818 of 565-568 (vindra_counter_objects.cpp).
std::span<const VindraObject::Entry> CounterObjects();
// The grey shadow 823 of the dashes 570 and 571 (vindra_shadow_objects.cpp).
std::span<const VindraObject::Entry> ShadowObjects();
// The curtain knife 817 of 545-548 (vindra_curtain_objects.cpp).
std::span<const VindraObject::Entry> CurtainObjects();
// The curving knife 822 of 550-553 and the knives it drops (vindra_curving_objects.cpp).
std::span<const VindraObject::Entry> CurvingObjects();
// The overlays 851 and 854 of the slow-down and the time stop (vindra_overlay_objects.cpp).
std::span<const VindraObject::Entry> OverlayObjects();
// The slashes and blades 852 and 855 of the rising volleys (vindra_volley_objects.cpp).
std::span<const VindraObject::Entry> VolleyObjects();
// The spray knife 857 of the rising spray (vindra_spray_objects.cpp).
std::span<const VindraObject::Entry> SprayObjects();
// The knives of the spells: 856 of the ring and 858 of the aimed throw
// (vindra_spell_knife_objects.cpp).
std::span<const VindraObject::Entry> SpellKnifeObjects();
// The fast ricochet knife 860 of the heavy throw (vindra_fast_knife_objects.cpp).
std::span<const VindraObject::Entry> FastKnifeObjects();
// The knives 861 of the short time stop (vindra_stopped_time_knife_objects.cpp).
std::span<const VindraObject::Entry> StoppedTimeKnifeObjects();

// The burst 807 of the line 599 (vindra_burst_objects.cpp).
std::span<const VindraObject::Entry> BurstObjects();
// The blade spells' objects: the orbiting blade 850 (vindra_orbit_blade_objects.cpp), the
// spinning blade 853 (vindra_spinning_blade_objects.cpp), the holding ring 859
// (vindra_holding_ring_objects.cpp), the time trap 862 and its trail image 802
// (vindra_time_trap_objects.cpp).
std::span<const VindraObject::Entry> OrbitBladeObjects();
std::span<const VindraObject::Entry> SpinningBladeObjects();
std::span<const VindraObject::Entry> HoldingRingObjects();
std::span<const VindraObject::Entry> TimeTrapObjects();

}  // namespace vindra
