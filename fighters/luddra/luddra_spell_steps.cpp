/*
 * Thin steps over the fighter kit fix this fighter's backdrop and the freeze-first declaration,
 * while the ring spawner walks a SpellRing's numbers, draws a heading and a speed for each object
 * and lets the caller's layer function choose its side from that heading.
 */
#include "fighters/luddra/luddra_spell_steps.h"

#include "battle/fighter_kit/action_steps.h"

namespace luddra {

void ShowBackdrop(Luddra& t) {
    fighter_kit::ShowSpellBackdrop(t, kLuddraBackdrop);
}

void Declare(Luddra& t, float dx, float dy) {
    fighter_kit::DeclareSpell(t, {dx, dy}, fighter_kit::DeclareOrder::kFreezeFirst);
}

void SetScales(Luddra& t, float scale) {
    t.scaleX = scale;
    t.scaleY = scale;
}

std::int8_t InFrontWhenRising(float angle) {
    return angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBack;
}

namespace {

// A random 0..n-1; nothing drawn for a ring without that random term.
float RollUnlessNone(std::uint32_t n) {
    return n == 0 ? 0.0f : fighter_kit::Roll(n);
}

}  // namespace

void SpawnRing(Luddra& t, const SpellRing& ring, float x, float y, RingLayer layer) {
    for (int i = 0; i < ring.count; ++i) {
        const float angle =
            ring.start + ring.step * static_cast<float>(i) + RollUnlessNone(ring.spread);
        // Speed 12 with speedSpread 30 and speedUnit 0.1 gives 12.0 to 14.9.
        const float speed = ring.speed + RollUnlessNone(ring.speedSpread) * ring.speedUnit;
        fighter_kit::Spawn(t, ring.id, x, y, layer(angle), {angle, speed, ring.part});
    }
}

}  // namespace luddra
