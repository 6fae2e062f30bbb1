#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Qolbey;

// Qolbey's pooled objects (ids 800-999): its shots, bombs, beams, orbiters and effects.
class QolbeyObject : public FighterModuleObject<Qolbey, QolbeyObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace qolbey {

// Steps the shot programs share.
// Lowers the chosen colour channels by `step`, each wrapping in its byte.
void LowerChannels(QolbeyObject& o, std::int32_t step, bool red, bool green, bool blue);
// Dies when the owner is being hit (with `a` effects 200 and `b` effects 201 at the object);
// true when it died.
bool DiesWithOwnerHit(QolbeyObject& o, std::int32_t a, std::int32_t b);
// The object's y is at or below the floor under it.
bool OnTheFloor(const QolbeyObject& o);
// Speed `speed` along `angle`: its velocity, moved once.
void MovePolar(QolbeyObject& o, float angle, float speed);

// The groups of the object table, each in its own file.
// The guard spark 998 (qolbey_state_objects.cpp).
std::span<const QolbeyObject::Entry> StateObjects();
// The sparkle 848 and the air shot 804 of the A attacks (qolbey_flare_objects.cpp).
std::span<const QolbeyObject::Entry> FlareObjects();
// The small shot 800 (qolbey_shot_objects.cpp).
std::span<const QolbeyObject::Entry> ShotObjects();
// The large shot 801 (qolbey_large_shot_objects.cpp).
std::span<const QolbeyObject::Entry> LargeShotObjects();
// The lobbed bomb 802 (qolbey_bomb_objects.cpp).
std::span<const QolbeyObject::Entry> BombObjects();
// The beam 803 (qolbey_beam_objects.cpp).
std::span<const QolbeyObject::Entry> BeamObjects();
// The puff 810, shot 811, swirl 812 and aura 849 of the skills of slots 0 and 1
// (qolbey_skill_objects_slot01.cpp).
std::span<const QolbeyObject::Entry> SkillObjectsSlot01();
// The rising shot 817 (qolbey_rising_shot_objects.cpp).
std::span<const QolbeyObject::Entry> RisingShotObjects();
// The bomb 820 of the throws (qolbey_skill_bomb_objects.cpp).
std::span<const QolbeyObject::Entry> SkillBombObjects();
// The volley shot 825 (qolbey_volley_objects.cpp).
std::span<const QolbeyObject::Entry> VolleyObjects();
// The stars 827 (qolbey_star_objects.cpp).
std::span<const QolbeyObject::Entry> StarObjects();
// The laser 826 (qolbey_laser_objects.cpp).
std::span<const QolbeyObject::Entry> LaserObjects();
// The thrown charge and its pillars 821 (qolbey_pillar_objects.cpp).
std::span<const QolbeyObject::Entry> PillarObjects();
// The flask 822 (qolbey_flask_objects.cpp).
std::span<const QolbeyObject::Entry> FlaskObjects();
// The beams 850-853 of the beam spells and the charge glow 990 (qolbey_spell_objects_beams.cpp;
// 853's launch ring in qolbey_spell_objects_launch_ring.cpp).
std::span<const QolbeyObject::Entry> SpellBeamObjects();
// The burst 807 of the line 599 (qolbey_burst_objects.cpp).
std::span<const QolbeyObject::Entry> BurstObjects();
// The ring of stars 854 (qolbey_spell_objects_ring.cpp).
std::span<const QolbeyObject::Entry> SpellRingObjects();
// The dash aura 855 (qolbey_spell_objects_dash.cpp).
std::span<const QolbeyObject::Entry> SpellDashObjects();
// The bombs 862 of the bomb row (qolbey_spell_objects_bombs.cpp).
std::span<const QolbeyObject::Entry> SpellBombObjects();
// The carrier 857 of the sweep (qolbey_spell_objects_sweep.cpp).
std::span<const QolbeyObject::Entry> SpellSweepObjects();
// The fan stars 858 (qolbey_spell_objects_fan.cpp).
std::span<const QolbeyObject::Entry> SpellFanObjects();
// The big star and its small stars 859 (qolbey_spell_objects_big_star.cpp).
std::span<const QolbeyObject::Entry> SpellBigStarObjects();
// The stream's shots 861 (qolbey_spell_objects_stream.cpp).
std::span<const QolbeyObject::Entry> SpellStreamObjects();
// The mark 863 of the hop spell (qolbey_spell_objects_hop.cpp).
std::span<const QolbeyObject::Entry> SpellHopObjects();
// The kicked bomb 864 of 614 (qolbey_spell_objects_kick_bomb.cpp).
std::span<const QolbeyObject::Entry> SpellKickBombObjects();
// The orbiters 865 of 615 (qolbey_spell_objects_orbiters.cpp).
std::span<const QolbeyObject::Entry> SpellOrbiterObjects();
// The orb 869 of 619 (qolbey_spell_objects_orb.cpp).
std::span<const QolbeyObject::Entry> SpellOrbObjects();

}  // namespace qolbey
