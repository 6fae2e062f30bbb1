/*
 * Ties Zandow's spell cards to the shared spell frame, for both the backdrop and the declaration,
 * which freezes first.
 */
#include "fighters/zandow/zandow_spell_frame.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace zandow {

void ShowZandowBackdrop(Zandow& t) {
    fighter_kit::ShowSpellBackdrop(t, kZandowBackdrop);
}

void DeclareZandowSpell(Zandow& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

}  // namespace zandow
