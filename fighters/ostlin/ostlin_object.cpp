#include "fighters/ostlin/ostlin_object.h"

#include "fighters/common/module_object_entry.h"
#include "fighters/ostlin/ostlin.h"

void OstlinObject::EnterAction() {
    ClearModuleObjectEntry(*this);
    if (!ostlin::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void OstlinObject::UpdateAction() {
    if (!ostlin::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace ostlin {

const OstlinObject::ActionTable& ObjectActions() {
    static const OstlinObject::ActionTable table{
        StateObjects(),          AttackEffectObjects(),  ShardObjects(),
        ShotObjects(),           HeldBlockObjects(),     SkillSlot1Objects(),
        SkillSlot4Objects(),     SkillSlot2Objects(),    SkillSlot3Objects(),
        SpellShotObjects(),      SpellAuraBeamObjects(), SpellGroundObjects(),
        SpellOrbVortexObjects(), StoryObjects()};
    return table;
}

}  // namespace ostlin
