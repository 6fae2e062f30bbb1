/*
 * Forwards to the shared spell frame, fixing this fighter's backdrop and the freeze-first order of
 * declaration.
 */
#include "fighters/qolbey/qolbey_spell_frame.h"

namespace qolbey {

void ShowQolbeyBackdrop(Qolbey& t) {
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
}

void DeclareQolbeySpell(Qolbey& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

}  // namespace qolbey
