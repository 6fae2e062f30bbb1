/*
 * Holds the steps that spell actions call in turn: EnterSpell on entry, SpellFrame at the head of
 * each grounded update, then Declare and DoubleRing at chosen frames. When SpellFrame returns
 * false, the caller must leave its update at once.
 */
#include "fighters/grubbar/grubbar_spell_steps.h"

#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace grubbar {

namespace {

constexpr int kRingOrbs = 12;
constexpr float kRingRadius = 100.0f;

// One orb at `heading` and its mirror on the other side, facing the other way.
void OrbPair(Grubbar& t, std::int16_t id, float heading, float speed, float kind) {
    // With heading 30 the orbs stand 86.6 to either side and 50 below the centre. Both get the
    // same heading; the reversed facing alone makes the mirror.
    const float ahead = CosDeg(-heading) * kRingRadius;
    const float y = t.y + 100.0f + SinDeg(-heading) * kRingRadius;
    const float params[] = {heading, speed, kind};
    t.CreateObject(id, t.x + t.facing * ahead, y, t.facing, kLayerFront, params, 3);
    t.CreateObject(id, t.x - t.facing * ahead, y, static_cast<std::int8_t>(-t.facing), kLayerFront,
                   params, 3);
}

}  // namespace

void EnterSpell(Grubbar& t, bool clearsCounters) {
    t.hitResult = 1;
    t.StopMotion();
    if (!clearsCounters) return;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
}

bool SpellFrame(Grubbar& t) {
    if (t.FollowFloor()) return false;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    return true;
}

void Declare(Grubbar& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

void DoubleRing(Grubbar& t, std::int16_t id, float slow, float fast) {
    for (int i = 0; i < kRingOrbs; ++i) {
        // The step of 30 fits twelve orbs to 360 degrees; change it together with kRingOrbs.
        const float heading = 30.0f * static_cast<float>(i);
        OrbPair(t, id, heading, slow, 0.0f);
        OrbPair(t, id, heading + 15.0f, fast, 2.0f);
    }
}

}  // namespace grubbar
