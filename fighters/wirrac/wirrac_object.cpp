/*
 * Gathers the entry spans of the object groups into the one action table that the class hands out
 * for its objects.
 */
#include "fighters/wirrac/wirrac_object.h"

#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_story.h"

const WirracObject::ActionTable& WirracObject::Actions() {
    using namespace wirrac;
    // Being a static local, the table is built on the first call and shared by later ones, so the
    // returned reference stays valid.
    static const ActionTable table{
        BulletObjects(),     EffectObjects(),       SkillObjects(),        RubbleObjects(),
        BladeObjects(),      StoneObjects(),        ShardObjects(),        BlockObjects(),
        ParticleObjects(),   JawObjects(),          SweepObjects(),        EmitterObjects(),
        SpellObjects(),      ShockObjects(),        ExplosionObjects(),    GreatBeamObjects(),
        OverlayObjects(),    TurretObjects(),       StoryOrbObjects(),     AnchorObjects(),
        LobbedShotObjects(), FloorSegmentObjects(), DefeatMarkerObjects(), BossCoreObjects()};
    return table;
}
