#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Luddra;

// Luddra's pooled objects (ids 800-999): its shells, rocks, vortices and effects.
class LuddraObject : public FighterModuleObject<Luddra, LuddraObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace luddra {

// The groups of the object table, each in its own file.
// The shells 800 and 801 of the B and C attacks (luddra_shell_objects.cpp).
std::span<const LuddraObject::Entry> ShellObjects();
// The slash 848 and the rock burst 811 (luddra_rock_objects.cpp).
std::span<const LuddraObject::Entry> RockObjects();
// The rocks 807 and shots 808 of the two skills nothing starts (luddra_plain_shot_objects.cpp).
std::span<const LuddraObject::Entry> PlainShotObjects();
// The burning shot 810 of the charge punch (luddra_burning_shot_objects.cpp).
std::span<const LuddraObject::Entry> BurningShotObjects();
// The rock walkers 812 of the pebble toss (luddra_walker_objects.cpp).
std::span<const LuddraObject::Entry> WalkerObjects();
// The vortex 813 of the vortex throw (luddra_vortex_objects.cpp).
std::span<const LuddraObject::Entry> VortexObjects();
// The boulder 815 (luddra_boulder_objects.cpp).
std::span<const LuddraObject::Entry> BoulderObjects();
// The rock shots 816 of the ground burst (luddra_rock_shot_objects.cpp).
std::span<const LuddraObject::Entry> RockShotObjects();
// The landing ring 820 of the stomp (luddra_landing_ring_objects.cpp).
std::span<const LuddraObject::Entry> LandingRingObjects();
// The falling mass 821 of the uppercut wave and the shattering mass 857 of the spell card
// 207 (luddra_falling_mass_objects.cpp).
std::span<const LuddraObject::Entry> FallingMassObjects();
// The homing orb 822 of the hand shots (luddra_homing_orb_objects.cpp).
std::span<const LuddraObject::Entry> HomingOrbObjects();
// The mist puffs 817 of the mist travel (luddra_mist_puff_objects.cpp).
std::span<const LuddraObject::Entry> MistPuffObjects();
// The vortex 818 of the held vortex (luddra_spray_vortex_objects.cpp).
std::span<const LuddraObject::Entry> SprayVortexObjects();
// The whirl 823 of the vortex grab and the dust 858 (luddra_whirl_objects.cpp).
std::span<const LuddraObject::Entry> WhirlObjects();
// The giant mass 850 of the spell card 200 (luddra_mass_objects.cpp).
std::span<const LuddraObject::Entry> MassObjects();
// The glows 851 and 854, the flash 852 and the spark rings 862 (luddra_glow_objects.cpp).
std::span<const LuddraObject::Entry> GlowObjects();
// The grab 853 of the spell card 203 (luddra_spin_grab_objects.cpp).
std::span<const LuddraObject::Entry> SpinGrabObjects();
// The shock wave 855 of giant mode (luddra_shock_wave_objects.cpp).
std::span<const LuddraObject::Entry> ShockWaveObjects();
// The homing orbs 856 of the spell card 206 (luddra_pillar_orb_objects.cpp).
std::span<const LuddraObject::Entry> PillarOrbObjects();

}  // namespace luddra
