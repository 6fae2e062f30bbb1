// Dovrak's own frames of two system cards' actions (their start and set-up are the
// framework's): the burst 695 of card 0 and the push 696 of card 13 used while guarding.
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;

void UpdateCardBurst(Dovrak& t) {
    if (t.FollowFloor()) return;
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 7)) card_shown::Show(t);
}

void UpdateCardPush(Dovrak& t) {
    if (t.FollowFloor()) return;
    fighter_kit::BrakeForward(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 6)) t.vx = 15.0f;
    if (AtFrame(t, 7)) PlayCommonSound(kSoundStrike);
    if (AtFrame(t, 8)) t.vx = 0.0f;
}

constexpr Dovrak::Entry kCardActionEntries[] = {
    {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateCardPush},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> CardActions() {
    return kCardActionEntries;
}

}  // namespace dovrak
