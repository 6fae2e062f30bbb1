// Cradda's knock-out 99: the common one, but where the common one would get her up, a story
// script's Cradda with three cards left comes back at once with the background scrolling behind
// her, and with one card left (the final pattern next) goes into its transition 772.
#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_knock_out_local {

using namespace cradda;

constexpr std::int16_t kKnockedOutAction = 99;
constexpr std::uint8_t kRevivingHand = 3;
constexpr std::uint8_t kFinalPatternHand = 1;
constexpr int kSoundRevival = 110;
constexpr float kRevivalShake = 15.0f;

void ReviveWithScroll(Cradda& t) {
    t.SetAction(common_action::kGetUp);
    t.knockOutState = kNotKnockedOut;
    t.roundReady = 1;
    fighter_kit::Spawn(t, kObjectBackgroundScroll, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    ShakeCamera(kRevivalShake);
    t.PlayCharacterSound(kSoundRevival);
}

void UpdateKnockedOut(Cradda& t) {
    if (!common_action::StepKnockedOut(t)) return;
    if (t.IsStoryOpponent() && t.handCount == kRevivingHand) {
        ReviveWithScroll(t);
    } else if (t.IsStoryOpponent() && t.handCount == kFinalPatternHand) {
        t.SetAction(kStoryFinalTransition);
    } else {
        common_action::GetUpIfNotFinished(t);
    }
}

constexpr Cradda::Entry kKnockOutEntries[] = {
    {kKnockedOutAction, kKnockedOutAction, nullptr, UpdateKnockedOut},
};

}  // namespace cradda_knock_out_local
using namespace cradda_knock_out_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> KnockOutActions() {
    return kKnockOutEntries;
}

}  // namespace cradda
