/*
 * Joins the entry groups of Tavren's objects into one static table, built on the first call; later
 * calls get a reference to that same table.
 */
#include "fighters/tavren/tavren_object.h"

#include "fighters/tavren/tavren_spell_objects.h"

const TavrenObject::ActionTable& TavrenObject::Actions() {
    using namespace tavren;
    static const ActionTable table{
        NormalAttackObjects(), StateObjects(),     ExplodingOrbObjects(),   BarrierObjects(),
        BeamAndBallObjects(),  ChainOrbObjects(),  SkillSlot0Objects(),     SkillSlot1Objects(),
        SkillSlot23Objects(),  StoryFanObjects(),  StorySatelliteObjects(), StoryDashObjects(),
        StoryVolleyObjects(),  StorySceneObjects()};
    return table;
}
