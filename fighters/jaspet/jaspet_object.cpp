/*
 * Joins the fourteen groups of object entries into one table, which is built on the first call and
 * kept in a static local, so later calls return the same table.
 */
#include "fighters/jaspet/jaspet_object.h"

#include "fighters/jaspet/jaspet.h"

const JaspetObject::ActionTable& JaspetObject::Actions() {
    using namespace jaspet;
    static const ActionTable table{StateObjects(),        DustObjects(),       ShotObjects(),
                                   BlastObjects(),        OrbObjects(),        SkillObjectsSlot1(),
                                   SkillObjectsSlot2(),   SkillObjectsSlot3(), SkillObjectsSlot4(),
                                   StandingGlowObjects(), SpellObjects(),      ChargeObjects(),
                                   MarkObjects(),         StoryObjects()};
    return table;
}
