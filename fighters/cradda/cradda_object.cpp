/*
 * Gathers the entry spans of the separate object groups into the one action table that
 * CraddaObject hands out; a new group's entries join it only once its function is listed here.
 */
#include "fighters/cradda/cradda_object.h"

#include "fighters/cradda/cradda.h"
#include "fighters/cradda/cradda_story.h"

const CraddaObject::ActionTable& CraddaObject::Actions() {
    using namespace cradda;
    // Built on the first call only; later calls skip the group functions and return this same
    // table, so the reference outlives the call.
    static const ActionTable table{
        WaterObjects(),        StateObjects(),       BulletObjects(),     ShotObjects(),
        SprayObjects(),        RockObjects(),        WaveObjects(),       OrbObjects(),
        BoulderObjects(),      HopperObjects(),      SkillObjects(),      VolleyObjects(),
        WhirlObjects(),        ImpactObjects(),      OrbitObjects(),      RushObjects(),
        SpringObjects(),       CurseObjects(),       SpellObjects(),      StreamSpellObjects(),
        PillarSpellObjects(),  SummonSpellObjects(), AirSpellObjects(),   PitSpellObjects(),
        StoryWallObjects(),    StoryRingObjects(),   StoryStoneObjects(), StoryBombObjects(),
        StoryRainbowObjects(), StoryStageObjects()};
    return table;
}
