/*
 * Gathers the entry lists returned by thirty-one functions into the one action table that
 * MorvathObject hands out.
 */
#include "fighters/morvath/morvath_object.h"

#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_story.h"

const MorvathObject::ActionTable& MorvathObject::Actions() {
    using namespace morvath;
    // Built on the first call and kept, so the list functions run once here and later calls return
    // a reference to the same table.
    static const ActionTable table{
        ShotObjects(),      ThrowObjects(),       BodyObjects(),     PuffObjects(),
        ExplosiveObjects(), TumblerObjects(),     PillarObjects(),   OrbObjects(),
        HoldingObjects(),   ChargeObjects(),      BeamObjects(),     StrikerObjects(),
        DiscObjects(),      RainObjects(),        ColumnObjects(),   ArmourObjects(),
        MeteorObjects(),    StreamObjects(),      BlastObjects(),    CircleObjects(),
        SatelliteObjects(), BarrierObjects(),     SpiralObjects(),   WaveObjects(),
        MassObjects(),      CentreObjects(),      FieldObjects(),    StateObjects(),
        StoryOrbObjects(),  StoryTurretObjects(), StoryMoteObjects()};
    return table;
}
