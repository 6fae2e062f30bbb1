// Cradda's side of the system cards: the display of card 0 (695) and the splash out of a
// ground guard of card 13 (696), sliding to a stop. Their set-ups are the framework's.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_system_cards_local {

using namespace cradda;

constexpr int kSoundGuardSlide = 29;

void UpdateCardShown(Cradda& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) card_shown::Show(t);
}

void UpdateGuardSplash(Cradda& t) {
    if (t.FollowFloor()) return;
    // The slide out of the guard slows by 0.5 a frame to a stop.
    fighter_kit::BrakeMomentum(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        SpawnFacing(t, kObjectWater, t.x, t.y, t.facing, kLayerFront, {0.0f, 0.0f, 1.0f});
        ShakeCamera(3.0f);
        t.PlayCharacterSound(kSoundSplash);
    }
    if (FrameStarted(t, 0, 5)) {
        PlayCommonSound(kSoundGuardSlide);
        t.momentumFlag = 0;
    }
}

constexpr Cradda::Entry kSystemCards[] = {
    {695, 695, nullptr, UpdateCardShown},
    {696, 696, nullptr, UpdateGuardSplash},
};

}  // namespace cradda_system_cards_local
using namespace cradda_system_cards_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SystemCardActions() {
    return kSystemCards;
}

}  // namespace cradda
