/*
 * Turns the hand's effect point into a facing-relative offset or a stage position, and declares
 * spells at given offsets.
 */
#include "fighters/heltor/heltor_spell_frame.h"

#include "battle/object/frame_point_position.h"

namespace heltor {

fighter_kit::DeclarePoint HandPoint(const Heltor& t) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    // Multiplying by the facing cancels mirroring: a hand 30 left of a left-facing fighter gives
    // 30.
    return {(hand.x - t.x) * t.facing, hand.y - t.y};
}

WorldPoint AtHand(const Heltor& t, float dx, float dy) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    return {hand.x + t.facing * dx, hand.y + dy};
}

void DeclareAt(Heltor& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

}  // namespace heltor
