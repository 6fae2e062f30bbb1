/*
 * Joins the groups of object entries into the single table of Ostlin's pooled objects.
 */
#include "fighters/ostlin/ostlin_object.h"

#include "fighters/ostlin/ostlin.h"

const OstlinObject::ActionTable& OstlinObject::Actions() {
    using namespace ostlin;
    // Built on the first call and kept, so later calls return the same table.
    static const ActionTable table{
        StateObjects(),          AttackEffectObjects(),  ShardObjects(),
        ShotObjects(),           HeldBlockObjects(),     SkillSlot1Objects(),
        SkillSlot4Objects(),     SkillSlot2Objects(),    SkillSlot3Objects(),
        SpellShotObjects(),      SpellAuraBeamObjects(), SpellGroundObjects(),
        SpellOrbVortexObjects(), StoryObjects()};
    return table;
}
