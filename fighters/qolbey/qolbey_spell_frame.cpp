#include "fighters/qolbey/qolbey_spell_frame.h"

#include "battle/object/frame_point_position.h"

namespace qolbey {

void ShowQolbeyBackdrop(Qolbey& t) {
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
}

void DeclareQolbeySpell(Qolbey& t, float ahead, float up) {
    fighter_kit::DeclareSpell(t, {ahead, up}, fighter_kit::DeclareOrder::kFreezeFirst);
}

void DeclareQolbeySpellAtHand(Qolbey& t) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    DeclareQolbeySpell(t, (hand.x - t.x) * t.facing, hand.y - t.y);
}

}  // namespace qolbey
