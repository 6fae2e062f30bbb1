/*
 * Shared steps that Gorra's spell updates run each tick.
 */
#include "fighters/gorra/gorra_spell_steps.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace gorra {

bool GroundSpellGoesOn(Gorra& t) {
    // Callers return at once on false, so spell logic doesn't disturb the fall.
    if (t.FollowFloor()) return false;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    return true;
}

void DeclareAt(Gorra& t, int frame, float ahead, float up) {
    // This guard lets updates call it every tick.
    if (!fighter_kit::FrameStarted(t, 0, frame)) return;
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

}  // namespace gorra
