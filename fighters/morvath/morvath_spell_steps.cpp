#include "fighters/morvath/morvath_spell_steps.h"

namespace morvath {

bool OpenSpellFrame(Morvath& t, bool grounded) {
    if (grounded && t.FollowFloor()) return false;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    return true;
}

void Declare(Morvath& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

}  // namespace morvath
