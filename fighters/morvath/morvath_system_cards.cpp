// Morvath's side of the system cards: the skill card used with the stick held (690) raises
// its skill's level in the five-slot layout; the burst of light (695) and the strike out of
// a short slide (696) play on the common entries.
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_system_cards_local {

using namespace morvath;

void EnterSkillCardUse(Morvath& t) {
    fighter_kit::Effect(t, kEffectCardUsed, t.x, t.y + 100.0f);
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
    t.UseSkillCardFiveSlots();
}

void UpdateCardBurst(Morvath& t) {
    if (t.FollowFloor() || fighter_kit::StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) card_shown::Show(t);
}

void UpdateCardStrike(Morvath& t) {
    if (t.FollowFloor()) return;
    fighter_kit::BrakeMomentum(t, 0.5f);
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        fighter_kit::Spawn(t, kObjectBody, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, 0, 5)) {
        PlayCommonSound(kSoundSwing);
        t.momentumFlag = 0;
    }
}

constexpr Morvath::Entry kMorvathSystemCards[] = {
    {kSkillCardUse, kSkillCardUse, EnterSkillCardUse, nullptr},
    {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateCardStrike},
};

}  // namespace morvath_system_cards_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SystemCardActions() {
    return morvath_system_cards_local::kMorvathSystemCards;
}

}  // namespace morvath
