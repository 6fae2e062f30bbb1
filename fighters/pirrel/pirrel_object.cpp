/*
 * Joins the object groups into the one action table of Pirrel's objects. It is built on the first
 * call and shared from then on; a group not listed here has no entries in it.
 */
#include "fighters/pirrel/pirrel_object.h"

#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_story.h"

const PirrelObject::ActionTable& PirrelObject::Actions() {
    using namespace pirrel;
    static const ActionTable table{ShotObjects(),       StateObjects(),      SkillShotObjects(),
                                   SkillSlot1Objects(), SkillSlot2Objects(), SkillSlot3Objects(),
                                   SpellObjects(),      SpellCardObjects(),  SpellFieldObjects(),
                                   StoryShotObjects(),  StoryDecoyObjects()};
    return table;
}
