/*
 * Gives the spells their common start, declaration, repeated hits and rings of objects. The
 * repeated hits share hitResult, hitsLeft and the action counter with the calling spell, so a
 * spell must zero the counter on entry and not use it for anything else meanwhile.
 */
#include "fighters/jaspet/jaspet_spell_steps.h"

#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"

namespace jaspet {

void EnterSpell(Jaspet& t) {
    t.StopMotion();
    t.hitResult = 0;
}

void Declare(Jaspet& t, float x, float y) {
    const fighter_kit::DeclarePoint at = {(x - t.x) * t.facing, y - t.y};
    fighter_kit::DeclareSpell(t, at, fighter_kit::DeclareOrder::kFreezeFirst);
}

void MultiHitReArm(Jaspet& t, int n) {
    if (t.hitResult == 0) return;
    // With n = 5 the sixth call during a contact arms the attack again.
    if (++t.actionCounter() <= n) return;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void Ring(Jaspet& t, std::int16_t id, float x, float y, int n, float step, float base, float speed,
          float kind) {
    for (int i = 0; i < n; ++i) {
        const float a = step * static_cast<float>(i) + base;
        const std::int8_t layer = SinDeg(a) < 0.0f ? kLayerFront : kLayerBack;
        fighter_kit::Spawn(t, id, x, y, layer, {a, speed, kind});
    }
}

}  // namespace jaspet
