#include "fighters/zandow/zandow_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace zandow {

bool AtFrame(const Zandow& t, int frame) {
    return fighter_kit::FrameStarted(t, t.part, frame);
}

void Arm(Zandow& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void ReleaseClearsHold(Zandow& t, int button) {
    if (t.heldCounts[button] == 0) t.holdFlag() = 0;
}

}  // namespace zandow
