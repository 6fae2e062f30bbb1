/*
 * Gives the spell actions their common steps by wrapping fighter_kit calls with fixed settings.
 * EnterSpell has to run first, since it clears the count that RehitEveryThree keeps in
 * actionCounters[1].
 */
#include "fighters/dovrak/dovrak_spell_steps.h"

#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/spell_frame.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace dovrak {

void Declare(Dovrak& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

void Backdrop(Dovrak& t) {
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
}

void EnterSpell(Dovrak& t, std::int32_t hitResult) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = hitResult;
    t.StopMotion();
}

void RehitEveryThree(Dovrak& t) {
    if (t.hitResult == 0 || t.hitsLeft <= 0) return;
    // The third call after a contact clears hitResult. Once hitsLeft is 0 the result stays set.
    if (++t.actionCounters[1] > 2) {
        t.actionCounters[1] = 0;
        t.hitResult = 0;
    }
}

bool FallEasing(Dovrak& t, std::int16_t landingPart) {
    t.vx = std::max(2.0f, t.vx - 0.2f);
    return fighter_kit::FallAndLand(t, landingPart);
}

}  // namespace dovrak
