/*
 * Gathers the entry groups of Grubbar's pooled objects into one action table, which is built on
 * the first call and handed out by reference on later ones.
 */
#include "fighters/grubbar/grubbar_object.h"

#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_story.h"

const GrubbarObject::ActionTable& GrubbarObject::Actions() {
    using namespace grubbar;
    static const ActionTable table{
        BulletObjects(),     RidingHitObjects(),   StateObjects(),       ShotSkillObjects(),
        BeamSkillObjects(),  RingSkillObjects(),   SpellObjects(),       LauncherSpellObjects(),
        CurseSpellObjects(), StoryDebrisObjects(), StoryKeeperObjects(), StoryRockObjects(),
        StoryBurstObjects(), StoryOrbObjects()};
    return table;
}
