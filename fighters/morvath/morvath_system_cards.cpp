// Morvath's side of the skill card used with the stick held (690): the card raises its
// skill's level in the five-slot layout; the common program plays the rest.
#include "fighters/morvath/morvath.h"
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

constexpr Morvath::Entry kMorvathSystemCards[] = {
    {kSkillCardUse, kSkillCardUse, EnterSkillCardUse, nullptr},
};

}  // namespace morvath_system_cards_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SystemCardActions() {
    return morvath_system_cards_local::kMorvathSystemCards;
}

}  // namespace morvath
