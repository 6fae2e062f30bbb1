// Vossel's own frames of two system cards' actions (their start and set-up are the
// framework's): the card shown 695 of card 0 and the push 696 of card 13 used while guarding,
// a lunge with a flame 848 riding it.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_card_actions_local {

using namespace vossel;

constexpr int kSoundPush = 29;

void UpdateCardShown(Vossel& t) {
    if (t.FollowFloor()) return;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) card_shown::Show(t);
}

void UpdateGuardPush(Vossel& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 6) fighter_kit::BrakeForward(t, 3.0f);
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) {
        t.vx = 15.0f;
        fighter_kit::Spawn(t, kObjectFlame, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundPush);
        t.momentumFlag = 0;
    }
}

constexpr Vossel::Entry kVosselCardActions[] = {
    {695, 695, nullptr, UpdateCardShown},
    {696, 696, nullptr, UpdateGuardPush},
};

}  // namespace vossel_card_actions_local
using namespace vossel_card_actions_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> CardActions() {
    return kVosselCardActions;
}

}  // namespace vossel
