/*
 * Gathers the entry spans of Nebbit's object groups into the one table that the object class hands
 * out.
 */
#include "fighters/nebbit/nebbit_object.h"

#include "fighters/nebbit/nebbit.h"

const NebbitObject::ActionTable& NebbitObject::Actions() {
    using namespace nebbit;
    // Built on the first call and shared by later ones; a new group must be listed here for its
    // entries to be in the table.
    static const ActionTable table{ShotObjects(),        BulletObjects(),    EffectObjects(),
                                   SkillObjects(),       SkillShotObjects(), ChargedShotObjects(),
                                   HomingShotObjects(),  BarObjects(),       SkillDropObjects(),
                                   BeamObjects(),        RowSparkObjects(),  SpellObjects(),
                                   SpellStrikeObjects(), SpellShotObjects(), SpellStarObjects(),
                                   SpellFieldObjects(),  StoryBeamObjects(), StoryStrikeObjects(),
                                   StoryFieldObjects(),  StoryRingObjects(), SceneObjects()};
    return table;
}
