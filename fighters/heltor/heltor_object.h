#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Heltor;

// Heltor's pooled objects (ids 800-999): every projectile, summon and indicator it spawns.
class HeltorObject : public FighterModuleObject<Heltor, HeltorObject> {
  public:
    // The object table, built from the groups below.
    static const ActionTable& Actions();
};

namespace heltor {

// Steps the programs share. Ends the object when its alpha is `step` or less, else fades it
// by `step`; true when it ended.
bool FadeInclusive(HeltorObject& o, std::int32_t step);
// The owner's drift carries the objects that stay with it.
void Drift(HeltorObject& o);
// The owner's drift moves the object by `share` of it (0.5: half drift); floor-kept drift
// never leaves it below the floor.
void DriftWithOwner(HeltorObject& o, float share, bool floorKept);
// A glow that copies its parent's place, facing, turn, alpha and size; false (ended) when the
// parent is gone.
bool FollowParentGlow(HeltorObject& o);

// The groups of the object table, each in its own file.
std::span<const HeltorObject::Entry> StateObjects();
// The objects of the normal attacks (heltor_normal_objects.cpp).
std::span<const HeltorObject::Entry> NormalAttackObjects();
// The charge shot 805 (heltor_charge_objects.cpp).
std::span<const HeltorObject::Entry> ChargeObjects();
// The split orb 806 (heltor_split_objects.cpp).
std::span<const HeltorObject::Entry> SplitObjects();
// The ring column 807 (heltor_column_objects.cpp).
std::span<const HeltorObject::Entry> ColumnObjects();
// The rising pillar 808 (heltor_pillar_objects.cpp).
std::span<const HeltorObject::Entry> PillarObjects();
// The spark 848 (heltor_spark_objects.cpp).
std::span<const HeltorObject::Entry> SparkObjects();
// The objects of the story attacks and scenario events 900-999 that are not the state's
// (heltor_scenario_objects.cpp).
std::span<const HeltorObject::Entry> ScenarioObjects();
// The spell objects 850-863 (heltor_spell_objects.cpp).
std::span<const HeltorObject::Entry> SpellObjects();
// The swelling shot 810, the geyser 811 and the hovering orb 812
// (heltor_skill_objects_slot1.cpp).
std::span<const HeltorObject::Entry> SkillSlot1Objects();
// The lottery bomb 815 (heltor_skill_objects_bomb.cpp).
std::span<const HeltorObject::Entry> LotteryBombObjects();
// The turning dart 816 and the crawling stone 817 (heltor_skill_objects_slot2.cpp).
std::span<const HeltorObject::Entry> SkillSlot2Objects();
// The hand beam 820, the beam column 821 and the weight column 822
// (heltor_skill_objects_slot3.cpp).
std::span<const HeltorObject::Entry> SkillSlot3Objects();
// The orb column 825, the rushing pillar 826 and the lurking geyser 827
// (heltor_skill_objects_slot4.cpp).
std::span<const HeltorObject::Entry> SkillSlot4Objects();

}  // namespace heltor
