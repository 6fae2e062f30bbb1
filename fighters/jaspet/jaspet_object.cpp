#include "fighters/jaspet/jaspet_object.h"

#include "fighters/common/module_object_entry.h"
#include "fighters/jaspet/jaspet.h"

void JaspetObject::EnterAction() {
    ClearModuleObjectEntry(*this);
    if (!jaspet::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void JaspetObject::UpdateAction() {
    if (!jaspet::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace jaspet {

const JaspetObject::ActionTable& ObjectActions() {
    static const JaspetObject::ActionTable table{
        StateObjects(),      DustObjects(),         ShotObjects(),       BlastObjects(),
        OrbObjects(),        SkillObjectsSlot1(),   SkillObjectsSlot2(), SkillObjectsSlot3(),
        SkillObjectsSlot4(), StandingGlowObjects(), SpellObjects(),      ChargeObjects(),
        MarkObjects(),       StoryObjects()};
    return table;
}

}  // namespace jaspet
