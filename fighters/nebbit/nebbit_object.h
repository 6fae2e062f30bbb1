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
// The strikes 812 and 817 of skills 540/541 and 545/546 (nebbit_skill_drop_objects.cpp) and
// the beam 822 of skills 550/551 (nebbit_beam_objects.cpp).
std::span<const NebbitObject::Entry> SkillDropObjects();
std::span<const NebbitObject::Entry> BeamObjects();
// The spark 807 of action 599 (nebbit_row_spark_objects.cpp).
std::span<const NebbitObject::Entry> RowSparkObjects();
// The slot 3 skills' objects: the charged shot 813 of skills 560-563, whose flare the aimed
// shot 856 throws too (nebbit_charged_shot_objects.cpp); the homing shots 818 of skills
// 565-568 (nebbit_homing_shot_objects.cpp); the spinning bar 823 of skills 570-573
// (nebbit_bar_objects.cpp).
std::span<const NebbitObject::Entry> ChargedShotObjects();
std::span<const NebbitObject::Entry> HomingShotObjects();
std::span<const NebbitObject::Entry> BarObjects();
// The spells' objects: the bursting shot 850 (nebbit_spell_objects.cpp); the strike 852
// and the orb 853 (nebbit_spell_strike_objects.cpp); the aimed shot 856 and the spiral
// shots 860 (nebbit_spell_shot_objects.cpp); the star 861 (nebbit_spell_star_objects.cpp);
// the cover 857, the stance flash 858 and the field 859 (nebbit_spell_field_objects.cpp).
std::span<const NebbitObject::Entry> SpellObjects();
std::span<const NebbitObject::Entry> SpellStrikeObjects();
std::span<const NebbitObject::Entry> SpellShotObjects();
std::span<const NebbitObject::Entry> SpellStarObjects();
std::span<const NebbitObject::Entry> SpellFieldObjects();

// The story objects: the beam 900 of action 710 (nebbit_story_beam_objects.cpp), the strikes
// 910 of 720 (nebbit_story_strike_objects.cpp), the field 920 of 730
// (nebbit_story_field_objects.cpp) and the rings and lines 930 of cards 12-15
// (nebbit_story_ring_objects.cpp).
std::span<const NebbitObject::Entry> StoryBeamObjects();
std::span<const NebbitObject::Entry> StoryStrikeObjects();
std::span<const NebbitObject::Entry> StoryFieldObjects();
std::span<const NebbitObject::Entry> StoryRingObjects();
// The scenes' shapes 898 and falling layers 995 (nebbit_scene_objects.cpp).
std::span<const NebbitObject::Entry> SceneObjects();

}  // namespace nebbit
