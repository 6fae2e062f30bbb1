#include "fighters/jaspet/jaspet_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace jaspet {

bool AtFrame(const Jaspet& t, int frame) {
    return fighter_kit::FrameStarted(t, t.part, frame);
}

void ReleaseClearsHold(Jaspet& t, int button) {
    if (t.heldCounts[button] == 0) t.holdFlag() = 0;
}

void HeldFlash(Jaspet& t, float ahead, float up) {
    fighter_kit::Effect(t, kEffectCharge, t.x + ahead * t.facing, t.y + up);
    t.NextPart();
}

}  // namespace jaspet
