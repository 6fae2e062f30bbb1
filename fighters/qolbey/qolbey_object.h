#pragma once

#include <span>

#include "battle/fighter_kit/fighter_kit.h"

class Qolbey;

// Qolbey's pooled objects (ids 800-999): its shots, bombs, beams, orbiters and effects.
class QolbeyObject : public CharacterObjectEx<Qolbey, QolbeyObject> {
  public:
    // The common entry, then the id's own set-up or the framework's.
    void EnterAction() override;
    // The id's per-frame program, or the framework's shared objects.
    void UpdateAction() override;

    using ActionTable = ModuleActionTable<QolbeyObject, 800, 200>;
    using Entry = ModuleActionEntry<QolbeyObject>;

    // The owning fighter as Qolbey.
    Qolbey& Owner() const { return *fighter; }
};

namespace qolbey {

// The groups of the object table, each in its own file.
// The guard spark 998 (qolbey_state_objects.cpp).
std::span<const QolbeyObject::Entry> StateObjects();
// The sparkle 848 and the air shot 804 of the A attacks (qolbey_flare_objects.cpp).
std::span<const QolbeyObject::Entry> FlareObjects();

const QolbeyObject::ActionTable& ObjectActions();

}  // namespace qolbey
