/*
 * Joins the seven groups of object entries into one table, built on the first call and handed out
 * by reference.
 */
#include "fighters/dovrak/dovrak_object.h"

#include "fighters/dovrak/dovrak.h"

const DovrakObject::ActionTable& DovrakObject::Actions() {
    using namespace dovrak;
    static const ActionTable table{ShotObjects(),  EffectObjects(),      SkillObjectsSlot01(),
                                   ChainObjects(), SkillObjectsSlot23(), SpellObjects(),
                                   StoryObjects()};
    return table;
}
