#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Wirrac;

// Wirrac's pooled objects (ids 800-999): bullets, rings, auras, dust and the effects of its
// moves. The class adds no data of its own.
class WirracObject : public FighterModuleObject<Wirrac, WirracObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace wirrac {

// The groups of the object table, each in its own file.
// The bullets 800 of the B attacks and the ring bullets 801 of the C attacks
// (wirrac_bullet_objects.cpp).
std::span<const WirracObject::Entry> BulletObjects();
// The aura, orbit and dust 848, the drift particle 980 and the guard flash 998
// (wirrac_effect_objects.cpp).
std::span<const WirracObject::Entry> EffectObjects();

// The skills' objects: the ground wave 810 (wirrac_skill_objects.cpp).
std::span<const WirracObject::Entry> SkillObjects();
// The ground shock 811 (wirrac_rubble_objects.cpp), the thrown blade 812
// (wirrac_blade_objects.cpp), the falling stones 815 (wirrac_stone_objects.cpp) and the
// orbiting shards 816 (wirrac_shard_objects.cpp) and the planted block 817
// (wirrac_block_objects.cpp).
std::span<const WirracObject::Entry> RubbleObjects();
std::span<const WirracObject::Entry> BladeObjects();
std::span<const WirracObject::Entry> StoneObjects();
std::span<const WirracObject::Entry> ShardObjects();
std::span<const WirracObject::Entry> BlockObjects();
// The closing jaws 821 (wirrac_jaw_objects.cpp).
std::span<const WirracObject::Entry> JawObjects();
// The sweeping wave 822 (wirrac_sweep_objects.cpp).
std::span<const WirracObject::Entry> SweepObjects();
// The motes 825 and the dust ring 827 (wirrac_particle_objects.cpp).
std::span<const WirracObject::Entry> ParticleObjects();
// The beam emitter 820, its beams, glows and rings (wirrac_emitter_objects.cpp).
std::span<const WirracObject::Entry> EmitterObjects();
// The spells' objects: the long wave 850 and the armour aura and its dust and flashes 856
// (wirrac_spell_objects.cpp).
std::span<const WirracObject::Entry> SpellObjects();
// The ground shock 853 of spell 603 (wirrac_shock_objects.cpp).
std::span<const WirracObject::Entry> ShockObjects();
// The explosions 851 of spell 601 and the column 852 of spell 602
// (wirrac_explosion_objects.cpp).
std::span<const WirracObject::Entry> ExplosionObjects();
// The great beam 854 of spell 604 (wirrac_great_beam_objects.cpp).
std::span<const WirracObject::Entry> GreatBeamObjects();
// The aura 855 of spell 605 and the overlays 858 of spell 608 (wirrac_overlay_objects.cpp).
std::span<const WirracObject::Entry> OverlayObjects();
// The turret beam 857 of spell 607 / 657 and the orbs 859 of spell 609 / 659
// (wirrac_turret_objects.cpp).
std::span<const WirracObject::Entry> TurretObjects();

}  // namespace wirrac
