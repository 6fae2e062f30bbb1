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
// The orbs 850 of spell 600 (grubbar_spell_objects.cpp).
std::span<const GrubbarObject::Entry> SpellObjects();

}  // namespace grubbar
