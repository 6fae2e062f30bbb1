#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Heltor;

// Heltor's pooled objects (ids 800-999): every projectile, summon and indicator it spawns.
class HeltorObject : public CharacterObjectEx<Heltor, HeltorObject> {
  public:
    // The common entry, then the id's own set-up or the framework's.
    void EnterAction() override;
    // The id's per-frame program, or the framework's shared objects.
    void UpdateAction() override;

    using ActionTable = ModuleActionTable<HeltorObject, 800, 200>;
    using Entry = ModuleActionEntry<HeltorObject>;

    // The owning fighter as Heltor.
    Heltor& Owner() const { return *fighter; }
};

namespace heltor {

// Steps the programs share. Ends the object when its alpha is `step` or less, else fades it
// by `step`; true when it ended.
bool FadeInclusive(HeltorObject& o, std::int32_t step);
// The owner's drift carries the objects that stay with it.
void Drift(HeltorObject& o);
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
// The spell objects 850-863 (heltor_spell_objects.cpp).
std::span<const HeltorObject::Entry> SpellObjects();

const HeltorObject::ActionTable& ObjectActions();

}  // namespace heltor
