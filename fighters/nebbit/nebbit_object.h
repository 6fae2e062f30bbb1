#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Nebbit;

// Nebbit's pooled objects (ids 800-999): shots, bullets, sparks, carriers, beams and the
// effects of its moves. The class adds no data of its own.
class NebbitObject : public FighterModuleObject<Nebbit, NebbitObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace nebbit {

// The groups of the object table, each in its own file.
// The straight shot 800 and the skipping shot 802 (nebbit_shot_objects.cpp).
std::span<const NebbitObject::Entry> ShotObjects();
// The multi-purpose bullet 801 (nebbit_bullet_objects.cpp).
std::span<const NebbitObject::Entry> BulletObjects();
// The companion and spark 815, the hand sparks 899, the drift particle 980 and the guard
// flash 998 (nebbit_effect_objects.cpp).
std::span<const NebbitObject::Entry> EffectObjects();

// The skills' objects: the rush aura 810, the followers 811, the floor mark 820 and the grab
// pieces 821 (nebbit_skill_objects.cpp); the skill's skipping shot 816
// (nebbit_skill_shot_objects.cpp).
std::span<const NebbitObject::Entry> SkillObjects();
std::span<const NebbitObject::Entry> SkillShotObjects();
// The spells' objects: the bursting shot 850 (nebbit_spell_objects.cpp).
std::span<const NebbitObject::Entry> SpellObjects();

}  // namespace nebbit
