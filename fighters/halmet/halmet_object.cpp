/*
 * Joins sixteen groups of object entries into the one table the fighter's objects are run from;
 * the static local is built on the first call and shared by later ones.
 */
#include "fighters/halmet/halmet_object.h"

#include "fighters/halmet/halmet.h"

const HalmetObject::ActionTable& HalmetObject::Actions() {
    using namespace halmet;
    static const ActionTable table{
        StateObjects(),       LimbObjects(),       ButterflyObjects(),  WaveObjects(),
        SkillObjectsSlot0(),  SkillObjectsSlot1(), SkillObjectsSlot2(), SkillObjectsSlot3(),
        SpiralSpellObjects(), WaveSpellObjects(),  SoulSpellObjects(),  BeamSpellObjects(),
        TreeSpellObjects(),   StoryRingObjects(),  StoryOrbObjects(),   StoryFinalObjects()};
    return table;
}
