/*
 * Joins the thirteen groups of objects into one table, built on the first call to Actions and
 * handed out by reference from then on.
 */
#include "fighters/gorra/gorra_object.h"

#include "fighters/gorra/gorra.h"

const GorraObject::ActionTable& GorraObject::Actions() {
    using namespace gorra;
    static const ActionTable table{StateObjects(),       ShotObjects(),       SkillObjectsSlot0(),
                                   SkillObjectsSlot1(),  SkillObjectsSlot2(), SkillObjectsSlot3(),
                                   SpellObjects(),       SpellFieldObjects(), SpellBodyObjects(),
                                   SpellStreakObjects(), StoryObjects(),      StoryCarrierObjects(),
                                   StoryBarrageObjects()};
    return table;
}
