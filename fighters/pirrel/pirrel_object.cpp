#include "fighters/pirrel/pirrel_object.h"

#include "fighters/pirrel/pirrel.h"

const PirrelObject::ActionTable& PirrelObject::Actions() {
    using namespace pirrel;
    static const ActionTable table{ShotObjects(),       StateObjects(),      SkillShotObjects(),
                                   SkillSlot1Objects(), SkillSlot2Objects(), SkillSlot3Objects(),
                                   SpellObjects(),      SpellCardObjects(),  SpellFieldObjects()};
    return table;
}
