// Dovrak's own frames of two system cards' actions (their start and set-up are the
// framework's): the burst 695 of card 0 and the push 696 of card 13 used while guarding.
#include "effects/common_sound.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;
using fighter_kit::Effect;

void UpdateCardBurst(Dovrak& t) {
    if (t.FollowFloor()) return;
    if (StepEnds(t, kStand)) return;
    if (!AtFrame(t, 7)) return;
    PlayCommonSound(55);
    for (int i = 0; i < 3; ++i) Effect(t, 140, t.x, t.y + 100.0f, t.facing, kLayerFront);
    Effect(t, 141, t.x, t.y + 100.0f, t.facing, kLayerBack);
    Effect(t, 142, t.x, t.y, t.facing, kLayerBack);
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
