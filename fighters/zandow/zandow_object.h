#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Zandow;

// Zandow's pooled objects (ids 800-999): its shots, rings and effects.
class ZandowObject : public FighterModuleObject<Zandow, ZandowObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();

    // While the owner holds the down C, an afterglow 826 becomes one that follows the owner;
    // while the owner's follow-up window runs, the object leaves copies of its kind. True
    // when it spawned them (the caller then ends).
    bool SpawnFollowUps();
};

namespace zandow {

// The groups of the object table, each in its own file.
// The bullet 800 of the B streams (zandow_bullet_objects.cpp).
std::span<const ZandowObject::Entry> BulletObjects();
// The flash and debris 817 (zandow_debris_objects.cpp).
std::span<const ZandowObject::Entry> DebrisObjects();

// The snaking shot 801 (zandow_shot_objects.cpp).
std::span<const ZandowObject::Entry> ShotObjects();
// The blades 822 and the afterglow 826 (zandow_glow_objects.cpp).
std::span<const ZandowObject::Entry> GlowObjects();

// The waves 810 and 812 and the rising strike 811 of slot 0 (zandow_wave_objects.cpp).
std::span<const ZandowObject::Entry> WaveObjects();
// The shell 815 and the roll's debris 850 (zandow_shell_objects.cpp).
std::span<const ZandowObject::Entry> ShellObjects();
// The swap's orb 820 and the slowing zone 821 (zandow_orb_objects.cpp).
std::span<const ZandowObject::Entry> OrbObjects();
// The fan's shot 825, the mine 827 and the drain 830 (zandow_soul_objects.cpp).
std::span<const ZandowObject::Entry> SoulObjects();

// The spells' gate 851, volley shot 852, storm wave 853 and orbiting pair 854
// (zandow_spell_objects_grabs.cpp).
std::span<const ZandowObject::Entry> GrabSpellObjects();
// The spells' hovering orb 855, meteor 856, reaper 857 and whirlpool 861
// (zandow_spell_objects_storms.cpp).
std::span<const ZandowObject::Entry> StormSpellObjects();

// The air forms' shards 808 and spikes 824 (zandow_air_form_objects.cpp).
std::span<const ZandowObject::Entry> AirFormObjects();

}  // namespace zandow
