// Jaspet's side of the system cards: the display of card 0 (695) and the dash out of a
// ground guard of card 13 (696). Their set-ups are the framework's.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

void EnterSystemCard(Jaspet& t) {
    t.EnterCommonAction();
}

void UpdateCardShown(Jaspet& t) {
    t.FollowFloor();
    if (StepEndsIn(t, kStand)) return;
    if (t.part == 0 && AtFrame(t, 3)) card_shown::Show(t);
}

void UpdateGuardDash(Jaspet& t) {
    t.FollowFloor();
    if (t.frame >= 6) BrakeForward(t, 3.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        t.vx = 15.0f;
        Spawn(t, kObjectDust, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Jaspet::Entry kJaspetSystemCards[] = {
    {695, 695, EnterSystemCard, UpdateCardShown},
    {696, 696, EnterSystemCard, UpdateGuardDash},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> SystemCardActions() {
    return kJaspetSystemCards;
}

}  // namespace jaspet
