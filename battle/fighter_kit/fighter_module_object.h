#pragma once

#include "battle/character/module_action_table.h"
#include "battle/object/character_object_ex.h"

namespace fighter_kit {

// What every module object clears when it enters an action, before its id's own set-up:
// velocity, work values and counters, graze and clash counts, hits left and the counter-hit
// settings.
void ClearObjectEntry(CharacterObjectExBase& object);

}  // namespace fighter_kit

// The base class of a fighter module's objects (ids 800-999): `class PennocObject : public
// FighterModuleObject<Pennoc, PennocObject>`. Both switches run from the object's table,
// `static const ActionTable& Actions()`, which the object class gives:
//
//   EnterAction:  the work fields cleared (fighter_kit::ClearObjectEntry), then the id's
//                 set-up or the framework's common one;
//   UpdateAction: the id's program or the framework's common one.
//
// An object class adds only the fields and steps of its own that its programs share.
template <typename Fighter, typename Object>
class FighterModuleObject : public CharacterObjectEx<Fighter, Object> {
  public:
    using ActionTable = ModuleActionTable<Object, 800, 200>;
    using Entry = ModuleActionEntry<Object>;

    void EnterAction() override {
        fighter_kit::ClearObjectEntry(*this);
        if (!Object::Actions().Enter(Self(), this->action)) this->EnterCommonAction();
    }
    void UpdateAction() override {
        if (!Object::Actions().Update(Self(), this->action)) this->UpdateCommonAction();
    }

    // The owning fighter as its own class.
    Fighter& Owner() const { return *this->fighter; }

  private:
    Object& Self() { return static_cast<Object&>(*this); }
};
