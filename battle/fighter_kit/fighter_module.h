#pragma once

#include <cstdint>

#include "battle/character/character_ex.h"
#include "battle/character/module_action_table.h"
#include "battle/object/character_object_manager.h"

// The base class of a fighter module: `class Pennoc : public FighterModule<Pennoc,
// PennocObject>`. It owns the fighter's pool of Object (256 prebuilt), gives the character
// factory's entry `Create`, and runs both action switches from the fighter's table:
//
//   UpdateAction: the frame duties, then nothing more while Held(), else the action's
//                 program from Fighter::Actions() or the framework's common one;
//   EnterAction:  the id's set-up from Fighter::Actions() or the framework's common one.
//
// The fighter gives `static const ActionTable& Actions()`, overrides RunFrameDuties with the
// work its every frame does before the hold test (body pivot, story armour, guard spark, its
// own timers), and writes its round reset, input, CPU, story program and scenario events. A
// fighter whose frame may end before the hold test overrides UpdateAction itself and ends
// it with `if (!Held()) RunAction();`; one that does something before every set-up
// overrides EnterAction and calls this one.
template <typename Fighter, typename Object>
class FighterModule : public CharacterEx {
  public:
    // Every fighter action id has a place in the table; ids without an entry are common.
    using ActionTable = ModuleActionTable<Fighter, 0, 800>;
    using Entry = ModuleActionEntry<Fighter>;

    explicit FighterModule(const PlayerSettings& settings) : CharacterEx(settings) {
        objects = new CharacterObjectManager<Fighter, Object>(this);
    }

    // The character factory's entry for the fighter's id.
    static Character* Create(const PlayerSettings& settings) { return new Fighter(settings); }

    void UpdateAction() override {
        RunFrameDuties();
        if (!Held()) RunAction();
    }
    void EnterAction() override {
        if (!Fighter::Actions().Enter(Self(), action)) EnterCommonAction();
    }

    // Stopped in hit-stop or frozen by the opponent: the action's program does not run.
    bool Held() const { return hitStop != 0 || (target && target->freezeTimer != 0); }

  protected:
    // The action's program, or the framework's common one for an id without one.
    void RunAction() {
        if (!Fighter::Actions().Update(Self(), action)) UpdateCommonAction();
    }

  private:
    // What the fighter does every frame before the hold test, so also in hit-stop and
    // while frozen.
    virtual void RunFrameDuties() {}

    Fighter& Self() { return static_cast<Fighter&>(*this); }
};
