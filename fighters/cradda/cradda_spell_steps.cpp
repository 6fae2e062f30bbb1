/*
 * Shared motion steps for spells: GroundOrFall picks floor-following or SpellFallLands, which
 * clears the air move count once FallAndLand reports a landing.
 */
#include "fighters/cradda/cradda_spell_steps.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace cradda {

bool SpellFallLands(Cradda& t, std::int16_t part) {
    if (!fighter_kit::FallAndLand(t, part)) return false;
    t.airActionCount = 0;
    return true;
}

bool GroundOrFall(Cradda& t, bool grounded, std::int16_t landingPart) {
    if (grounded) return t.FollowFloor();
    return SpellFallLands(t, landingPart);
}

// Gravity stays 0 after this, so the spell must set it again before it can fall.
void SlowIntoSpell(Cradda& t) {
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
}

}  // namespace cradda
