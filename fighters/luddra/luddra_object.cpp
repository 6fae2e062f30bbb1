/*
 * Joins the groups of object programs, the skills' and the story's alike, into the one action
 * table that LuddraObject hands out.
 */
#include "fighters/luddra/luddra_object.h"

#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_story.h"

const LuddraObject::ActionTable& LuddraObject::Actions() {
    using namespace luddra;
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const ActionTable table{
        ShellObjects(),       RockObjects(),      BurningShotObjects(), WalkerObjects(),
        VortexObjects(),      BoulderObjects(),   RockShotObjects(),    LandingRingObjects(),
        FallingMassObjects(), HomingOrbObjects(), MistPuffObjects(),    SprayVortexObjects(),
        WhirlObjects(),       PlainShotObjects(), MassObjects(),        GlowObjects(),
        SpinGrabObjects(),    ShockWaveObjects(), PillarOrbObjects(),   SparkObjects(),
        StoryVortexObjects(), StoryMassObjects(), StoryMineObjects(),   StoryBoulderObjects()};
    return table;
}
