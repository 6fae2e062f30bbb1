/*
 * Gathers the entry groups, each supplied by a function of its own, into the one table of enter
 * and update functions for Vindra's objects.
 */
#include "fighters/vindra/vindra_object.h"

#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_story.h"

const VindraObject::ActionTable& VindraObject::Actions() {
    using namespace vindra;
    // Built on the first call and kept for later ones; a new group takes effect only once its
    // function is listed here.
    static const ActionTable table{
        StateObjects(),       BladeObjects(),      FanObjects(),
        OverlayObjects(),     SkillObjectsSlot0(), SkillObjectsSlot1(),
        RingObjects(),        BouncingObjects(),   FanKnifeObjects(),
        CounterObjects(),     ShadowObjects(),     CurtainObjects(),
        CurvingObjects(),     SpellKnifeObjects(), VolleyObjects(),
        SprayObjects(),       FastKnifeObjects(),  StoppedTimeKnifeObjects(),
        BurstObjects(),       OrbitBladeObjects(), SpinningBladeObjects(),
        HoldingRingObjects(), TimeTrapObjects(),   StoryKnifeObjects(),
        StoryRingObjects(),   StorySceneObjects()};
    return table;
}
