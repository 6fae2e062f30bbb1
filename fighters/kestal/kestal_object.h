#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Kestal;

// Kestal's pooled objects (ids 800-999): slash waves, blades, the companion and the spells'
// and story's effects.
class KestalObject : public FighterModuleObject<Kestal, KestalObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();

    // Shows the owner as it was `framesAgo` frames ago (frame, place, draw values, facing),
    // re-armed where the owner began an attack on that frame. Nothing while the history is
    // not that long yet.
    void ReplayOwnerMotion(int framesAgo);
};

namespace kestal {

// The groups of the object table, each in its own file.
// The slash wave 800 and the normals' effect 848 (kestal_wave_objects.cpp).
std::span<const KestalObject::Entry> WaveObjects();
// The companion 899 (kestal_companion.cpp).
std::span<const KestalObject::Entry> CompanionObjects();
// What the companion makes: 801, 813, 818 and 823 (kestal_companion_objects.cpp).
std::span<const KestalObject::Entry> CompanionAttackObjects();
// The skills' blades 810, 811, 812, 815 and 817 (kestal_blade_objects.cpp).
std::span<const KestalObject::Entry> BladeObjects();
// The returning blade 820, the flash 821 and the sparks 822 (kestal_spark_objects.cpp).
std::span<const KestalObject::Entry> SparkObjects();
// The spells' objects 850-857 and 862 (kestal_spell_objects.cpp) and the execution 858
// (kestal_execution_objects.cpp).
std::span<const KestalObject::Entry> SpellObjects();
std::span<const KestalObject::Entry> ExecutionObjects();
// The story's objects 900-902, 930 and 999 (kestal_story_objects.cpp).
std::span<const KestalObject::Entry> StoryObjects();

}  // namespace kestal
